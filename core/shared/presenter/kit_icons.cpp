/*
 * Sorts an icon name by its form into a web picture, an image or a glyph. resolveIcon tests the
 * address forms first, then looks the name up by binary search in the build's constant tables, and
 * ends at the default glyph when no table answers. KitIcons::resolve hands the same result to QML
 * as a map, with a font family filled in where the icon has none.
 */
#include "core/shared/presenter/kit_icons.h"

#include "core/shared/presenter/picture_address.h"

#include "core/commons/icons/icon_adapter.h"

#include <QGuiApplication>

#include <algorithm>
#include <optional>

namespace velmar::presenter {

namespace {
bool isWebPicture(const QString& name) {
    return name.startsWith(QLatin1String("http://")) || name.startsWith(QLatin1String("https://"));
}

bool isImage(const QString& name) {
    return name.contains(QLatin1String(":/")) || name.startsWith(u'/') || name.endsWith(QLatin1String(".svg")) ||
           name.endsWith(QLatin1String(".png"));
}

KitIcon fromGlyph(const IconGlyph& g) { return {g.fontFamily, g.text(), {}, {}}; }

// Reads the row's value as a code point without looking at valueLength, so it suits the two glyph
// tables but not the drawings, whose value is a text offset.
std::optional<KitIcon> fontGlyph(const KitTable& table, QStringView name, bool eva) {
    const KitTableRow* row = table.find(name);
    if (!row) return std::nullopt;
    return fromGlyph({char32_t(row->value), eva ? IconAdapter::evaFamily() : IconAdapter::materialFamily(),
                      eva ? QStringLiteral("eva-icons") : QString()});
}
std::optional<KitIcon> evaGlyph(QStringView name) { return fontGlyph(kitEvaGlyphs(), name, true); }
std::optional<KitIcon> materialGlyph(QStringView name) {
    return fontGlyph(kitMaterialGlyphs(), IconAdapter::materialGlyphName(name.toString()), false);
}
}  // namespace

const KitTableRow* KitTable::find(QStringView name) const {
    const KitTableRow* end = rows + count;
    // Finds names only while the rows are sorted in the same case-sensitive order that compare
    // uses.
    const KitTableRow* at = std::lower_bound(rows, end, name, [this](const KitTableRow& row, QStringView key) {
        return QStringView(text + row.at, row.length).compare(key) < 0;
    });
    // lower_bound stops at the first row not less than the name, which may be a different one.
    return at != end && this->name(*at) == name ? at : nullptr;
}

KitIcon resolveIcon(const QString& name) {
    if (name.isEmpty()) return {};
    if (isWebPicture(name)) return {{}, {}, {}, name};
    if (isImage(name)) return {{}, {}, name, {}};
    // The build's tables, not the picker's: those are parsed from the fonts' lists at their
    // first use, which no page but the picker needs.
    std::optional<KitIcon> drawn;
    // A prefixed name is sought in its own font alone; a miss goes straight to the default glyph.
    if (name.startsWith(QLatin1String("EvaIcons."))) {
        drawn = evaGlyph(IconAdapter::evaGlyphName(name.mid(9)));
    } else if (name.startsWith(QLatin1String("Icons."))) {
        drawn = materialGlyph(QStringView(name).mid(6));
    } else {
        drawn = evaGlyph(name);
        if (!drawn) drawn = materialGlyph(name);
        if (!drawn)
            if (const KitTableRow* row = kitDrawings().find(name))
                drawn = KitIcon{{}, {}, QStringLiteral("image://%1/").arg(QLatin1String(kPictureHost)) +
                                            kitDrawings().textValue(*row).toString(), {}};
    }
    return drawn ? *drawn : fromGlyph(IconAdapter::defaultIcon());
}

QVariantMap KitIcons::resolve(const QString& name) const {
    const KitIcon icon = resolveIcon(name);
    const QString family = icon.fontFamily.isEmpty() ? QGuiApplication::font().family() : icon.fontFamily;
    return {{QStringLiteral("fontFamily"), family},
            {QStringLiteral("glyph"), icon.glyph},
            {QStringLiteral("source"), icon.source},
            {QStringLiteral("picture"), icon.picture}};
}

}  // namespace velmar::presenter

#include "moc_kit_icons.cpp"
