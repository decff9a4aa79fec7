#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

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

// The tables the build writes from the icon fonts and the kit's drawings, each sorted by name:
// every text in one block, and rows that point into it by offset. Looked up in place, they
// cost no memory until an icon needs them, and then only the pages the look-up reads.
struct KitTableRow {
    quint32 at;           // the name's offset in the table's text
    quint16 length;       // the name's length
    quint16 valueLength;  // 0: `value` is a glyph's code point; else `value` is a text's offset
    quint32 value;
};
struct KitTable {
    const char16_t* text;
    const KitTableRow* rows;
    int count;
    QStringView name(const KitTableRow& row) const { return QStringView(text + row.at, row.length); }
    QStringView textValue(const KitTableRow& row) const { return QStringView(text + row.value, row.valueLength); }
    // The row named `name`, or none.
    const KitTableRow* find(QStringView name) const;
};
// Eva names in camel case ("arrowIosBackOutline"), Material ones as the font spells them.
const KitTable& kitEvaGlyphs();
const KitTable& kitMaterialGlyphs();
// A drawing's name and its path under ":/".
const KitTable& kitDrawings();

class KitIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KitIcons(QObject* parent = nullptr) : QObject(parent) {}
    // {fontFamily, glyph, source, picture}, for a Text to draw the glyph. A name with no glyph
    // (an image, a picture, none) gets the application's family: its text is empty but is still
    // measured, and an empty family makes Qt open the first font of the script for that.
    Q_INVOKABLE QVariantMap resolve(const QString& name) const;
};

}  // namespace velmar::presenter
