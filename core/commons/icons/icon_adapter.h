#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace velmar {

// One glyph of an icon font.
struct IconGlyph {
    char32_t codePoint = 0;
    QString fontFamily;
    QString fontPackage;
    QString text() const { return QString::fromUcs4(&codePoint, 1); }
    bool operator==(const IconGlyph&) const = default;
};

// The icon picker's names ("Icons.speed", "EvaIcons.homeOutline") and their glyphs of the
// Material and Eva icon fonts. The table is built from the fonts' code point lists on first
// use; a look-up is one hash access.
class IconAdapter {
public:
    static const std::vector<QStringView>& names();
    // The glyph of a name; the Eva "activity" glyph for an absent or unknown name.
    static IconGlyph getIcon(const QString& name);
    static IconGlyph defaultIcon();
    // The name that draws defaultIcon(), for a view that is handed a name rather than a glyph.
    static QString defaultIconName();
    // The name a font's own list gives the glyph of a name (without "EvaIcons." or "Icons."):
    // the Eva "const" is its "activity"; the Material font has one style, so "wallet_outlined"
    // draws "wallet".
    static QString evaGlyphName(QString name);
    static QString materialGlyphName(QString name);
    // Ordered (name, glyph) pairs, as the icon picker lists them.
    static const std::vector<std::pair<QString, IconGlyph>>& map();

    static QString materialFamily();
    static QString evaFamily();
};

// Registers the embedded icon fonts with the application's font database; call once at
// start-up, after the Gui application exists. False when a font could not be loaded.
bool registerIconFonts();

}  // namespace velmar
