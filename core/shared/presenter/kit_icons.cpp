#include "core/shared/presenter/kit_icons.h"

#include "core/shared/presenter/picture_address.h"

#include "core/commons/icons/icon_adapter.h"

#include <QHash>
#include <QSet>

namespace velmar::presenter {

namespace {
struct Tables {
    QSet<QString> adapterNames;
    QHash<QString, IconGlyph> eva, material;
    QHash<QString, QString> drawings;  // name -> image address
};

const Tables& tables() {
    static const Tables t = [] {
        Tables out;
        for (QStringView n : IconAdapter::names()) out.adapterNames.insert(n.toString());
        for (const KitFontGlyph& g : kitFontGlyphs()) {
            const bool eva = g.font == KitFont::Eva;
            const IconGlyph glyph{g.codePoint, eva ? IconAdapter::evaFamily() : IconAdapter::materialFamily(),
                                  eva ? QStringLiteral("eva-icons") : QString()};
            (eva ? out.eva : out.material).insert(g.name.toString(), glyph);
        }
        for (const KitDrawing& d : kitDrawings())
            out.drawings.insert(d.name.toString(),
                                QStringLiteral("image://%1/%2").arg(QLatin1String(kPictureHost), d.resource));
        return out;
    }();
    return t;
}

bool isWebPicture(const QString& name) {
    return name.startsWith(QLatin1String("http://")) || name.startsWith(QLatin1String("https://"));
}

bool isImage(const QString& name) {
    return name.contains(QLatin1String(":/")) || name.startsWith(u'/') || name.endsWith(QLatin1String(".svg")) ||
           name.endsWith(QLatin1String(".png"));
}

// The Material font carries one style: "wallet_outlined" draws "wallet".
QString materialName(QString name) {
    for (QLatin1StringView style : {QLatin1StringView("_outlined"), QLatin1StringView("_rounded"), QLatin1StringView("_sharp")})
        if (name.endsWith(style)) {
            name.chop(style.size());
            break;
        }
    return name;
}

KitIcon fromGlyph(const IconGlyph& g) { return {g.fontFamily, g.text(), {}, {}}; }
}  // namespace

KitIcon resolveIcon(const QString& name) {
    if (name.isEmpty()) return {};
    if (isWebPicture(name)) return {{}, {}, {}, name};
    if (isImage(name)) return {{}, {}, name, {}};
    const Tables& t = tables();
    if (t.adapterNames.contains(name)) return fromGlyph(IconAdapter::getIcon(name));
    if (name.startsWith(QLatin1String("EvaIcons."))) {
        if (const auto it = t.eva.find(name.mid(9)); it != t.eva.end()) return fromGlyph(*it);
    } else if (name.startsWith(QLatin1String("Icons."))) {
        if (const auto it = t.material.find(materialName(name.mid(6))); it != t.material.end()) return fromGlyph(*it);
    } else {
        if (const auto it = t.eva.find(name); it != t.eva.end()) return fromGlyph(*it);
        if (const auto it = t.material.find(materialName(name)); it != t.material.end()) return fromGlyph(*it);
        if (const auto it = t.drawings.find(name); it != t.drawings.end()) return {{}, {}, *it, {}};
    }
    return fromGlyph(IconAdapter::defaultIcon());
}

QVariantMap KitIcons::resolve(const QString& name) const {
    const KitIcon icon = resolveIcon(name);
    return {{QStringLiteral("fontFamily"), icon.fontFamily},
            {QStringLiteral("glyph"), icon.glyph},
            {QStringLiteral("source"), icon.source},
            {QStringLiteral("picture"), icon.picture}};
}

}  // namespace velmar::presenter

#include "moc_kit_icons.cpp"
