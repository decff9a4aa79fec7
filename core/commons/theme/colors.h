#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace velmar {

class Theme;
struct ThemeScheme;

// Four colours of one custom family: the colour, content on it, its container and content
// on the container.
struct ColorFamily {
    QColor color, onColor, colorContainer, onColorContainer;
    ColorFamily lerp(const ColorFamily& other, double t) const;
    bool operator==(const ColorFamily&) const = default;
};

// Linear interpolation of each ARGB channel, truncated as the theme animation expects.
QColor lerpColor(const QColor& a, const QColor& b, double t);

// The theme's extension with the "alert" and "green" families (the same in light and dark).
struct ThemeExtension {
    virtual ~ThemeExtension() = default;
};

struct CustomColors : ThemeExtension {
    ColorFamily alert, green;
    static CustomColors standard();
    // A non-CustomColors extension (or none) leaves this one unchanged.
    CustomColors lerp(const ThemeExtension* other, double t) const;
    bool operator==(const CustomColors& o) const { return alert == o.alert && green == o.green; }
};

// A colour request of a card or box: its token (absent = "secondaryContainer") and the
// theme to resolve it against (null = the theme in force).
struct ColorSystem {
    std::optional<QString> token;
    const Theme* context = nullptr;
};

// The five colours a card, message box or home-section component paints with.
struct ColorsByToken {
    QColor color, onColor, titleColor, actionColor, onActionColor;
    QVariantMap toVariantMap() const;
    bool operator==(const ColorsByToken&) const = default;
};

class ColorsAdapter {
public:
    static ColorsByToken getByType(const ColorSystem& request);
    // Tokens are compared exactly; any other token answers as "secondaryContainer".
    static ColorsByToken byToken(const ThemeScheme& scheme, const QString& token);
};

// "#RRGGBB" / "RRGGBB" opaque, "#AARRGGBB" with its alpha; anything else is orange.
QColor colorConvert(const QString& text);
// Black on light colours (relative luminance above 0.5), white otherwise.
QColor getContrastingColor(const QString& text);

// The application theme of one scheme: the settings the controls read (sizes, behaviour and
// the roles they paint with), as a map for QML.
class AppTheme {
public:
    static QVariantMap getLightThemeApp(const ThemeScheme& scheme);
    static QVariantMap getDarkThemeApp(const ThemeScheme& scheme);

private:
    static QVariantMap build(const ThemeScheme& scheme, bool dark);
};

}  // namespace velmar
