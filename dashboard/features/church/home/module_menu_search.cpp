/*
 * Narrows a menu of sections and modules to what the typed text matches, whatever its case or
 * Portuguese accents. Both setters end in searchSections, which folds the query once and compares
 * it with module and section fields folded the same way. The result replaces the shown list, while
 * the full list stays as it was set, so shortening or clearing the query brings back what was
 * filtered out.
 */
#include "dashboard/features/church/home/module_menu_search.h"

#include <QVariantMap>

namespace velmar::church_home {

namespace {
// An absent or null value reads as empty.
QString textOf(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (!v.isValid() || v.isNull()) return {};
    return v.toString();
}

// "[a, b]"; an absent list reads as empty.
QString listText(const QVariant& value) {
    // Joining the items lets a query run across two of them: "Fé" and "Amor" give "[Fé, Amor]",
    // which "fe, a" finds once folded.
    if (!value.isValid() || value.isNull()) return {};
    QStringList items;
    for (const QVariant& item : value.toList()) items.append(item.toString());
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Expects q already folded; only the module's side is folded here.
bool moduleMatches(const QVariantMap& module, const QString& q) {
    return foldText(textOf(module, QStringLiteral("title"))).contains(q) ||
           foldText(listText(module.value(QStringLiteral("keyPoints")))).contains(q) ||
           foldText(textOf(module, QStringLiteral("slug"))).contains(q) ||
           foldText(textOf(module, QStringLiteral("description"))).contains(q);
}
}  // namespace

QString foldText(const QString& text) {
    static const std::pair<const char16_t*, const char16_t*> kPlain[] = {
        {u"á", u"a"}, {u"à", u"a"}, {u"ã", u"a"}, {u"â", u"a"}, {u"é", u"e"}, {u"ê", u"e"}, {u"í", u"i"},
        {u"ó", u"o"}, {u"ô", u"o"}, {u"õ", u"o"}, {u"ú", u"u"}, {u"ü", u"u"}, {u"ç", u"c"},
    };
    // Lower case has to come first, since the table lists only small letters: "ÇÃO" becomes "ção"
    // and then "cao".
    QString out = text.toLower();
    for (const auto& [accented, plain] : kPlain) out.replace(QString::fromUtf16(accented), QString::fromUtf16(plain));
    return out;
}

QVariantList searchSections(const QVariantList& sections, const QString& query) {
    const QString q = foldText(query);
    // Spaces are not trimmed, so a single space is a real search.
    if (q.isEmpty()) return sections;
    QVariantList out;
    for (const QVariant& value : sections) {
        const QVariantMap section = value.toMap();
        const QVariantList modules = section.value(QStringLiteral("module")).toList();
        if (foldText(textOf(section, QStringLiteral("title"))).contains(q)) {
            if (!modules.isEmpty()) out.append(value);
            continue;
        }
        QVariantList matching;
        for (const QVariant& m : modules)
            if (moduleMatches(m.toMap(), q)) matching.append(m);
        if (matching.isEmpty()) continue;
        out.append(QVariantMap{{QStringLiteral("title"), section.value(QStringLiteral("title"))},
                               {QStringLiteral("widget"), section.value(QStringLiteral("widget"))},
                               {QStringLiteral("screen"), section.value(QStringLiteral("screen"))},
                               {QStringLiteral("index"), section.value(QStringLiteral("index"))},
                               {QStringLiteral("module"), matching}});
    }
    return out;
}

void ModuleMenuSearch::setSections(const QVariantList& sections) {
    // Filtering again with the current query makes the order in which the two properties are set
    // irrelevant.
    m_sections = sections;
    m_shown = searchSections(m_sections, m_query);
    emit shownChanged();
}

void ModuleMenuSearch::setQuery(const QString& query) {
    if (query == m_query) return;
    m_query = query;
    m_shown = searchSections(m_sections, m_query);
    emit shownChanged();
}

}  // namespace velmar::church_home

#include "moc_module_menu_search.cpp"
