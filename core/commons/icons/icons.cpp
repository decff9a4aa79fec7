/*
 * Copies the adapter's name views into owned strings and packs one glyph into a map keyed for QML;
 * it keeps no state, so each names() call builds its list afresh.
 */
#include "core/commons/icons/icons.h"

namespace velmar {

QStringList Icons::names() const {
    QStringList out;
    out.reserve(qsizetype(IconAdapter::names().size()));
    for (QStringView n : IconAdapter::names()) out.append(n.toString());
    return out;
}

QVariantMap Icons::glyph(const QString& name) const {
    const IconGlyph g = IconAdapter::getIcon(name);
    return {{QStringLiteral("fontFamily"), g.fontFamily},
            {QStringLiteral("glyph"), g.text()},
            {QStringLiteral("codePoint"), uint(g.codePoint)}};
}

}  // namespace velmar

#include "moc_icons.cpp"
