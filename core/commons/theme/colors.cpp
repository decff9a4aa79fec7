/*
 * Turns theme schemes, colour tokens and hex text into the colours the interface paints with. A
 * request finds its scheme through its own theme or the one in force, the token then picks five
 * roles of that scheme, and the result can be handed to QML as a map. The custom families blend
 * channel by channel when one theme extension is interpolated towards another. Nothing here
 * changes shared state; the one static value is a constant fallback colour.
 */
#include "core/commons/theme/colors.h"

#include "core/commons/theme/theme.h"

#include <cmath>

namespace velmar {

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    // The cast cuts the fraction off, so going from 10 to 13 at t = 0.5 gives 11.5 and then 11. A
    // t outside 0 to 1 extrapolates, and the clamp keeps the channel within the 0 to 255 that
    // QColor accepts.
    auto ch = [t](int x, int y) { return std::clamp(int(x + (y - x) * t), 0, 255); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

ColorFamily ColorFamily::lerp(const ColorFamily& o, double t) const {
    return {lerpColor(color, o.color, t), lerpColor(onColor, o.onColor, t),
            lerpColor(colorContainer, o.colorContainer, t), lerpColor(onColorContainer, o.onColorContainer, t)};
}

CustomColors CustomColors::standard() {
    CustomColors c;
    // Each family is filled by position: colour, content on it, container, content on the
    // container. The values are written as 0xAARRGGBB, so the leading FF makes them opaque.
    c.alert = {QColor::fromRgba(0xFF775A0B), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFFDF9E),
               QColor::fromRgba(0xFF261A00)};
    c.green = {QColor::fromRgba(0xFF3B6939), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFBCF0B4),
               QColor::fromRgba(0xFF002204)};
    return c;
}

CustomColors CustomColors::lerp(const ThemeExtension* other, double t) const {
    // The cast yields null both for a null pointer and for an extension of another type, so one
    // test covers both cases. It needs ThemeExtension to stay polymorphic, which its virtual
    // destructor ensures.
    const auto* o = dynamic_cast<const CustomColors*>(other);
    if (!o) return *this;
    CustomColors r;
    r.alert = alert.lerp(o->alert, t);
    r.green = green.lerp(o->green, t);
    return r;
}

// The keys are read by name from QML, so renaming one here breaks its readers without a compile
// error.
QVariantMap ColorsByToken::toVariantMap() const {
    return {{QStringLiteral("color"), color},
            {QStringLiteral("onColor"), onColor},
            {QStringLiteral("titleColor"), titleColor},
            {QStringLiteral("actionColor"), actionColor},
            {QStringLiteral("onActionColor"), onActionColor}};
}

ColorsByToken ColorsAdapter::getByType(const ColorSystem& request) {
    const Theme* theme = request.context ? request.context : Theme::instance();
    // Only an absent token is replaced here. A token that is present but empty or unknown goes
    // through unchanged and reaches the same secondaryContainer colours at the end of byToken().
    return byToken(theme->scheme(), request.token.value_or(QStringLiteral("secondaryContainer")));
}

// The first matching token wins, and each result is filled by position: box colour, content,
// title, action, content on the action. Reordering the fields of ColorsByToken would therefore
// swap colours in every branch without an error, as they all share one type.
ColorsByToken ColorsAdapter::byToken(const ThemeScheme& s, const QString& token) {
    if (token == u"background") return {s.surface, s.onSurface, s.onSurface, s.primary, s.onPrimary};
    if (token == u"surface") return {s.surfaceContainerLowest, s.onSurface, s.onSurface, s.primary, s.onPrimary};
    if (token == u"primary")
        return {s.primary, s.onPrimary, s.onPrimaryContainer, s.primaryContainer, s.onPrimaryContainer};
    if (token == u"secondary")
        return {s.secondary, s.onSecondary, s.onSecondaryContainer, s.secondaryContainer, s.onSecondaryContainer};
    if (token == u"tertiary")
        return {s.tertiary, s.onTertiary, s.onTertiary, s.tertiaryContainer, s.onTertiaryContainer};
    if (token == u"primaryContainer")
        return {s.primaryContainer, s.onPrimaryContainer, s.onSurface, s.primary, s.onPrimary};
    if (token == u"tertiaryContainer")
        return {s.tertiaryContainer, s.onTertiaryContainer, s.tertiary, s.primary, s.onPrimary};
    if (token == u"error") return {s.error, s.onError, s.surface, s.errorContainer, s.onErrorContainer};
    if (token == u"errorContainer")
        return {s.errorContainer, s.onErrorContainer, s.onErrorContainer, s.errorContainer, s.onErrorContainer};
    if (token == u"surfaceVariant")
        return {s.surfaceContainerHighest, s.onSurfaceVariant, s.onSurface, s.primary, s.onPrimary};
    if (token == u"inverseInterface")
        return {s.onSurface, s.surface, s.surfaceContainerHighest, s.primaryContainer, s.onPrimaryContainer};
    // The title is drawn beside the box, on the page: in the brightness's own green and amber
    // (in light mode those are the families' colours).
    if (token == u"green")
        return {s.greenColorContainer, s.onGreenColorContainer, s.success, s.primaryContainer, s.onPrimaryContainer};
    if (token == u"alert")
        return {s.alertColorContainer, s.onAlertColorContainer, s.warning, s.primaryContainer, s.onPrimaryContainer};
    // Reached by "secondaryContainer" itself as well as by any token not matched above, including
    // one that differs only in case, such as "Primary".
    return {s.secondaryContainer, s.onSecondaryContainer, s.secondary, s.primary, s.onPrimary};
}

QColor colorConvert(const QString& text) {
    static const QColor orange = QColor::fromRgba(0xFFFF9800);
    QString hex = text;
    // Every '#' is removed, wherever it stands, before the length is tested.
    hex.remove(u'#');
    if (hex.size() != 6 && hex.size() != 8) return orange;
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // toUInt() accepts a leading plus, so the six characters "+12345" would otherwise pass as a
    // colour; the sign test sends them to orange.
    if (!ok || hex.startsWith(u'+') || hex.startsWith(u'-')) return orange;
    // Six digits carry no alpha, so "3B6939" becomes 0xFF3B6939. Eight digits already start with
    // theirs, so "80FF0000" stays a half-transparent red.
    return QColor::fromRgba(hex.size() == 6 ? (0xFF000000u | value) : value);
}

// Alpha plays no part in the choice. Text that cannot be read is judged as the fallback orange,
// whose luminance of about 0.44 gives white.
QColor getContrastingColor(const QString& text) {
    const QColor c = colorConvert(text);
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The channels must be linearised before they are weighted, so the switch does not fall at the
    // middle grey value: grey 187 gives about 0.497 and white, grey 188 about 0.503 and black.
    const double luminance = 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
    return luminance > 0.5 ? QColor::fromRgba(0xFF000000) : QColor::fromRgba(0xFFFFFFFF);
}

QVariantMap AppTheme::getLightThemeApp(const ThemeScheme& scheme) { return build(scheme, false); }
QVariantMap AppTheme::getDarkThemeApp(const ThemeScheme& scheme) { return build(scheme, true); }

// The flag is only recorded under "dark"; it selects no colour. The caller has to pass a scheme of
// the matching brightness, or the map will report one mode while carrying the colours of the
// other.
QVariantMap AppTheme::build(const ThemeScheme& s, bool dark) {
    return {
        {QStringLiteral("dark"), dark},
        {QStringLiteral("useMaterial3"), true},
        {QStringLiteral("visualDensity"), QStringLiteral("comfortable")},
        {QStringLiteral("targetPlatform"), QStringLiteral("iOS")},
        {QStringLiteral("primaryColor"), s.primary},
        {QStringLiteral("cardColor"), s.secondaryContainer},
        {QStringLiteral("unselectedWidgetColor"), s.primary},
        {QStringLiteral("scaffoldBackgroundColor"), s.surface},
        {QStringLiteral("secondaryHeaderColor"), s.surfaceContainerHighest},
        {QStringLiteral("iconColor"), s.primary},
        {QStringLiteral("primaryIconColor"), s.primary},
        {QStringLiteral("iconButtonBackground"), s.surfaceContainerHighest},
        {QStringLiteral("iconButtonColor"), s.primary},
        {QStringLiteral("appBarBackground"), s.surface},
        {QStringLiteral("appBarElevation"), 0},
        {QStringLiteral("appBarCenterTitle"), true},
        {QStringLiteral("appBarTitleSize"), 20},
        {QStringLiteral("appBarTitleWeight"), 600},
        {QStringLiteral("appBarTitleColor"), s.onSurface},
        {QStringLiteral("appBarIconColor"), s.primary},
        {QStringLiteral("bottomNavigationFixed"), true},
        {QStringLiteral("bottomNavigationBackground"), s.surface},
        {QStringLiteral("bottomNavigationElevation"), 5},
        {QStringLiteral("bottomNavigationSelectedColor"), s.primary},
        {QStringLiteral("bottomNavigationUnselectedColor"), s.onSurface},
        {QStringLiteral("bottomNavigationShowSelectedLabels"), true},
        {QStringLiteral("navigationBarLabelSize"), 12},
        {QStringLiteral("navigationBarLabelElide"), true},
        {QStringLiteral("scrollbarThumbOnlyWhileScrolling"), true},
        {QStringLiteral("scrollbarThickness"), 12},
        {QStringLiteral("scrollbarRadius"), 8},
        {QStringLiteral("scrollbarTrackVisible"), false},
        {QStringLiteral("scrollbarThumbHoverColor"), s.onSurfaceVariant},
        {QStringLiteral("scrollbarThumbColor"), s.outline},
        {QStringLiteral("scrollbarTrackColor"), s.surfaceContainer},
        {QStringLiteral("scrollbarTrackBorderColor"), QColor(Qt::transparent)},
        {QStringLiteral("scrollbarInteractive"), true},
    };
}

}  // namespace velmar
