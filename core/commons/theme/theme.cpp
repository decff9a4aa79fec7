#include "theme.h"

#include <QQmlEngine>

namespace velmar {

namespace {
// The amber scheme of Material 3, light and dark: the colours in force until a seed is
// given. The custom families are the same in both brightnesses.
ThemeScheme amberScheme(bool dark) {
    ThemeScheme s;
    auto c = [](const char* hex) { return QColor(QLatin1String(hex)); };
    if (!dark) {
        s.primary = c("#7b5900"); s.onPrimary = c("#ffffff"); s.primaryContainer = c("#ffdea6"); s.onPrimaryContainer = c("#271900");
        s.secondary = c("#6c5c3f"); s.onSecondary = c("#ffffff"); s.secondaryContainer = c("#f6dfbb"); s.onSecondaryContainer = c("#251a04");
        s.tertiary = c("#4c6546"); s.onTertiary = c("#ffffff"); s.tertiaryContainer = c("#ceebc4"); s.onTertiaryContainer = c("#0a2008");
        s.error = c("#ba1a1a"); s.onError = c("#ffffff"); s.errorContainer = c("#ffdad6"); s.onErrorContainer = c("#410002");
        s.surface = c("#fff8f2"); s.onSurface = c("#1f1b13"); s.surfaceVariant = c("#ede1cf"); s.onSurfaceVariant = c("#4d4639");
        s.surfaceDim = c("#e1d9cc"); s.surfaceBright = c("#fff8f2");
        s.surfaceContainerLowest = c("#ffffff"); s.surfaceContainerLow = c("#fbf2e5"); s.surfaceContainer = c("#f5ecdf");
        s.surfaceContainerHigh = c("#efe7da"); s.surfaceContainerHighest = c("#eae1d4");
        s.inverseSurface = c("#343027"); s.inverseOnSurface = c("#f8efe2"); s.inversePrimary = c("#f9bc49");
        s.outline = c("#7f7667"); s.outlineVariant = c("#d0c5b4"); s.shadow = c("#000000"); s.scrim = c("#000000");
    } else {
        s.primary = c("#f9bc49"); s.onPrimary = c("#412d00"); s.primaryContainer = c("#5d4200"); s.onPrimaryContainer = c("#ffdea6");
        s.secondary = c("#d9c4a0"); s.onSecondary = c("#3b2f15"); s.secondaryContainer = c("#53452a"); s.onSecondaryContainer = c("#f6dfbb");
        s.tertiary = c("#b2cfaa"); s.onTertiary = c("#1f361b"); s.tertiaryContainer = c("#354d30"); s.onTertiaryContainer = c("#ceebc4");
        s.error = c("#ffb4ab"); s.onError = c("#690005"); s.errorContainer = c("#93000a"); s.onErrorContainer = c("#ffdad6");
        s.surface = c("#17130b"); s.onSurface = c("#eae1d4"); s.surfaceVariant = c("#4d4639"); s.onSurfaceVariant = c("#d0c5b4");
        s.surfaceDim = c("#17130b"); s.surfaceBright = c("#3e382f");
        s.surfaceContainerLowest = c("#110e07"); s.surfaceContainerLow = c("#1f1b13"); s.surfaceContainer = c("#231f17");
        s.surfaceContainerHigh = c("#2e2921"); s.surfaceContainerHighest = c("#39342b");
        s.inverseSurface = c("#eae1d4"); s.inverseOnSurface = c("#343027"); s.inversePrimary = c("#7b5900");
        s.outline = c("#998f80"); s.outlineVariant = c("#4d4639"); s.shadow = c("#000000"); s.scrim = c("#000000");
    }
    s.alertColor = QColor(0xFF775A0B); s.onAlertColor = QColor(0xFFFFFFFF);
    s.alertColorContainer = QColor(0xFFFFDF9E); s.onAlertColorContainer = QColor(0xFF261A00);
    s.greenColor = QColor(0xFF3B6939); s.onGreenColor = QColor(0xFFFFFFFF);
    s.greenColorContainer = QColor(0xFFBCF0B4); s.onGreenColorContainer = QColor(0xFF002204);
    return s;
}
}  // namespace

Theme::Theme(QObject* parent) : QObject(parent), m_seed(QColor(0xFF, 0xC1, 0x07)) { rebuild(); }

Theme* Theme::instance() {
    static Theme* theme = new Theme();
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

ThemeScheme Theme::schemeFor(const QColor&, bool dark) { return amberScheme(dark); }

void Theme::rebuild() {
    const ThemeScheme next = schemeFor(m_seed, m_dark);
    if (next == m_scheme) return;
    m_scheme = next;
}

void Theme::setDark(bool dark) {
    if (dark == m_dark) return;
    m_dark = dark;
    rebuild();
    emit changed();
}

void Theme::setSeed(const QColor& seed) {
    if (seed == m_seed) return;
    m_seed = seed;
    rebuild();
    emit changed();
}

void Theme::setFontScale(qreal scale) {
    if (qFuzzyCompare(scale, m_fontScale)) return;
    m_fontScale = scale;
    emit changed();
}

QVariantMap Theme::colorsByToken(const QString&) const {
    const auto& s = m_scheme;
    return {{QStringLiteral("color"), s.secondaryContainer},
            {QStringLiteral("onColor"), s.onSecondaryContainer},
            {QStringLiteral("titleColor"), s.secondary},
            {QStringLiteral("actionColor"), s.primary},
            {QStringLiteral("onActionColor"), s.onPrimary}};
}

}  // namespace velmar
