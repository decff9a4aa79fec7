#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmar::presenter {

// How the kit draws an icon name. Names of the icon table ("EvaIcons.homeOutline",
// "Icons.speed") draw the table's glyph; other names of that form draw the glyph of that name
// in its font. A short name ("home", "grid_view") is an Eva glyph, then a Material one, then
// one of the kit's own drawings. An image URL ("qrc:/.../logo.svg") stays an image, drawn in
// the icon's colour; a web address is a photo, shown as it is. Names no font or drawing has
// draw the table's default; the build refuses such names in the tree (cmake/check_icon_names.py).
struct KitIcon {
    QString fontFamily;
    QString glyph;    // empty for an image
    QString source;   // a drawing's or image's URL, drawn in the icon's colour
    QString picture;  // a web picture's address, shown in its own colours
};
KitIcon resolveIcon(const QString& name);

// The tables the build writes from the icon fonts and the kit's drawings.
enum class KitFont { Eva, Material };
struct KitFontGlyph {
    QStringView name;  // Eva names in camel case ("arrowIosBackOutline"), Material ones as the font spells them
    char32_t codePoint;
    KitFont font;
};
struct KitDrawing {
    QStringView name;
    QStringView resource;  // path under ":/"
};
const std::vector<KitFontGlyph>& kitFontGlyphs();
const std::vector<KitDrawing>& kitDrawings();

class KitIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KitIcons(QObject* parent = nullptr) : QObject(parent) {}
    // {fontFamily, glyph, source, picture}
    Q_INVOKABLE QVariantMap resolve(const QString& name) const;
};

}  // namespace velmar::presenter
