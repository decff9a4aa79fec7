/*
 * Derives the theme's role colours from a seed colour, a brightness and some fixed colours, and
 * serves them through one object shared by QML and C++. A setter ignores a value equal to the
 * stored one; otherwise it stores it, recomputes the scheme if colours depend on it, and emits
 * changed() last, so that a woken binding reads finished values. The font scale skips the
 * recomputation because no colour uses it.
 */
#include "core/commons/theme/theme.h"

#include "core/commons/theme/colors.h"
#include "core/commons/theme/material_color.h"

#include <QQmlEngine>

namespace velmar {

namespace {
QColor rgb(m3::Argb argb) { return QColor::fromRgba(argb); }
}  // namespace

Theme::Theme(QObject* parent) : QObject(parent), m_seed(QColor(0xFF, 0xC1, 0x07)) { rebuild(); }

Theme* Theme::instance() {
    static Theme* theme = new Theme();
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    // A QML engine takes ownership of what a singleton factory returns unless told otherwise;
    // without this it would delete the object that C++ callers still share.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

ThemeScheme Theme::schemeFor(const QColor& seed, bool dark) {
    // OR-ing in the alpha byte makes a translucent seed opaque: 0x801E88E5 becomes 0xFF1E88E5.
    const m3::CorePalettes p = m3::CorePalettes::tonalSpot(seed.isValid() ? seed.rgba() | 0xFF000000u : 0xFFFFC107u);
    // The tonal-spot role tones, light / dark.
    auto t = [dark](const m3::TonalPalette& palette, double light, double darkTone) {
        return rgb(palette.tone(dark ? darkTone : light));
    };
    ThemeScheme s;
    // Each pair is the light tone, then the dark tone: primary takes 40 in light and 80 in dark,
    // its on-colour 100 and 20, which keeps text and background far apart in lightness.
    s.primary = t(p.primary, 40, 80); s.onPrimary = t(p.primary, 100, 20);
    s.primaryContainer = t(p.primary, 90, 30); s.onPrimaryContainer = t(p.primary, 10, 90);
    s.secondary = t(p.secondary, 40, 80); s.onSecondary = t(p.secondary, 100, 20);
    s.secondaryContainer = t(p.secondary, 90, 30); s.onSecondaryContainer = t(p.secondary, 10, 90);
    s.tertiary = t(p.tertiary, 40, 80); s.onTertiary = t(p.tertiary, 100, 20);
    s.tertiaryContainer = t(p.tertiary, 90, 30); s.onTertiaryContainer = t(p.tertiary, 10, 90);
    s.error = t(p.error, 40, 80); s.onError = t(p.error, 100, 20);
    s.errorContainer = t(p.error, 90, 30); s.onErrorContainer = t(p.error, 10, 90);
    s.surface = t(p.neutral, 98, 6); s.onSurface = t(p.neutral, 10, 90);
    s.surfaceVariant = t(p.neutralVariant, 90, 30); s.onSurfaceVariant = t(p.neutralVariant, 30, 80);
    s.surfaceDim = t(p.neutral, 87, 6); s.surfaceBright = t(p.neutral, 98, 24);
    s.surfaceContainerLowest = t(p.neutral, 100, 4); s.surfaceContainerLow = t(p.neutral, 96, 10);
    s.surfaceContainer = t(p.neutral, 94, 12); s.surfaceContainerHigh = t(p.neutral, 92, 17);
    s.surfaceContainerHighest = t(p.neutral, 90, 22);
    s.inverseSurface = t(p.neutral, 20, 90); s.inverseOnSurface = t(p.neutral, 95, 20);
    s.inversePrimary = t(p.primary, 80, 40);
    s.outline = t(p.neutralVariant, 50, 60); s.outlineVariant = t(p.neutralVariant, 80, 30);
    s.shadow = t(p.neutral, 0, 0); s.scrim = t(p.neutral, 0, 0);
    const CustomColors custom = CustomColors::standard();
    s.alertColor = custom.alert.color; s.onAlertColor = custom.alert.onColor;
    s.alertColorContainer = custom.alert.colorContainer; s.onAlertColorContainer = custom.alert.onColorContainer;
    s.greenColor = custom.green.color; s.onGreenColor = custom.green.onColor;
    s.greenColorContainer = custom.green.colorContainer; s.onGreenColorContainer = custom.green.onColorContainer;
    // The same palettes as the custom families (their light values are these tones), in the
    // tones of the brightness.
    static const m3::CorePalettes green = m3::CorePalettes::tonalSpot(0xFF4CAF50u);
    // Static because the source colours are constants: both palettes are built on the first call
    // and do not follow the seed.
    static const m3::CorePalettes amber = m3::CorePalettes::tonalSpot(0xFFFFC107u);
    s.success = t(green.primary, 40, 80); s.onSuccess = t(green.primary, 100, 20);
    s.successContainer = t(green.primary, 90, 30); s.onSuccessContainer = t(green.primary, 10, 90);
    s.warning = t(amber.primary, 40, 80); s.onWarning = t(amber.primary, 100, 20);
    s.warningContainer = t(amber.primary, 90, 30); s.onWarningContainer = t(amber.primary, 10, 90);
    return s;
}

// Sends no signal itself; the setters emit after it returns, even when the scheme came out equal.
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
    // Compares with a relative tolerance, so 1.0 and 1.0000000000001 count as the same scale.
    if (qFuzzyCompare(scale, m_fontScale)) return;
    m_fontScale = scale;
    emit changed();
}

QVariantMap Theme::colorsByToken(const QString& token) const {
    // Only a null string means "no token"; an empty but non-null one is passed on as a token.
    return ColorsAdapter::getByType({token.isNull() ? std::nullopt : std::optional<QString>(token), this}).toVariantMap();
}

QVariantMap Theme::appTheme() const {
    return m_dark ? AppTheme::getDarkThemeApp(m_scheme) : AppTheme::getLightThemeApp(m_scheme);
}

// The qualifier is needed: inside the class the plain name finds this method, which would then
// call itself without end.
QColor Theme::colorConvert(const QString& hex) const { return velmar::colorConvert(hex); }

QColor Theme::contrastingColor(const QString& hex) const { return getContrastingColor(hex); }

}  // namespace velmar

#include "moc_theme.cpp"
