#include "kit_icons.h"

#include "core/commons/icons/icon_adapter.h"

#include <QSet>

namespace velmar::presenter {

namespace {
const QSet<QString>& knownNames() {
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (QStringView n : IconAdapter::names()) out.insert(n.toString());
        return out;
    }();
    return names;
}

bool isImage(const QString& name) {
    return name.contains(QLatin1String(":/")) || name.startsWith(u'/') || name.endsWith(QLatin1String(".svg")) ||
           name.endsWith(QLatin1String(".png"));
}

KitIcon fromGlyph(const IconGlyph& g) { return {g.fontFamily, g.text(), {}}; }
}  // namespace

KitIcon resolveIcon(const QString& name) {
    if (name.isEmpty()) return {};
    if (isImage(name)) return {{}, {}, name};
    if (name.contains(u'.')) return fromGlyph(IconAdapter::getIcon(name));
    for (const QString& full : {QStringLiteral("EvaIcons.") + name, QStringLiteral("Icons.") + name})
        if (knownNames().contains(full)) return fromGlyph(IconAdapter::getIcon(full));
    return fromGlyph(IconAdapter::defaultIcon());
}

QVariantMap KitIcons::resolve(const QString& name) const {
    const KitIcon icon = resolveIcon(name);
    return {{QStringLiteral("fontFamily"), icon.fontFamily},
            {QStringLiteral("glyph"), icon.glyph},
            {QStringLiteral("source"), icon.source}};
}

}  // namespace velmar::presenter

#include "moc_kit_icons.cpp"
