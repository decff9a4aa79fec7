/*
 * Runs a media list from its first page to the return from a details page. The constructor hands
 * the chips, texts and fetch to RecordListPage and keeps the callbacks that know the record type.
 * A tap resolves the row to its typed record and pushes a route with it, and foldBackResult later
 * takes what that route closed with. The section flag and any parent record must be set before
 * initState.
 */
#include "dashboard/features/media/media_list_page.h"

namespace velmar::media {

namespace detail_media_list_page {
QList<presenter::FilterChipRow> visibilityRow(const QStringList& labels) {
    QList<presenter::FilterChip> chips;
    // Position gives the meaning: index 0 carries an invalid QVariant (no filter), index 1 true
    // and index 2 false. visibilityOf() reads this back and uses isValid() to tell "no filter"
    // from false.
    for (qsizetype i = 0; i < labels.size(); ++i)
        chips.append({labels[i], i == 0 ? QVariant() : QVariant(i == 1)});
    return {{QStringLiteral("visibility"), QStringLiteral("visibility"), chips}};
}
}  // namespace detail_media_list_page

// A failed next page keeps the page and its rows, with "Carregar mais" to ask again, as every
// module list does; only a failed first page closes a stand-alone list.
MediaListPage::MediaListPage(Kind kind, QObject* parent)
    : RecordListPage({.chips = detail_media_list_page::visibilityRow(kind.chipLabels),
                      .emptyTexts = kind.emptyTexts,
                      .fetch = kind.fetch,
                      .pageSize = kPageSize},
                     parent),
      m_kind(std::move(kind.kind)),
      m_reloadOnRecord(kind.reloadOnRecord) {}

MediaListPage::~MediaListPage() = default;

void MediaListPage::setSection(bool on) {
    if (m_section == on) return;
    m_section = on;
    list()->setClosesOnFirstPageFailure(!on);
    emit sectionChanged();
}

std::optional<bool> MediaListPage::visibilityOf(const QVariantMap& filters) {
    const QVariant value = filters.value(QStringLiteral("visibility"));
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> MediaListPage::textOf(const QVariantMap& filters, const QString& key) {
    const QVariant value = filters.value(key);
    if (!value.isValid() || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

void MediaListPage::initState() {
    // The parent goes first because its id becomes a filter of the first request; in the other
    // order that page would be asked for without it.
    takeParent();
    RecordListPage::initState();
}

void MediaListPage::open(int row, const QString& id) {
    const QVariant record = m_kind.recordAt(list()->model(), row, id);
    if (!record.isValid() || id.isEmpty()) return;
    openRouted(detailsLocation(id), record, id);
}

void MediaListPage::create() { openRouted(newLocation(), newRecord(), QVariant()); }

void MediaListPage::openRouted(const QString& location, const QVariant& record, const QVariant& openedId) {
    if (!location.isEmpty()) openAndFold(location, record, openedId);
}

// The row keeps the typed record, so a later tap opens it again.
void MediaListPage::foldBackResult(const QVariant& result, const QVariant& openedId) {
    if (!m_kind.isRecord(result)) {
        // A bare bool, such as the true a form closes with after a delete, goes to the list as it
        // is. Anything else that is not this list's record, such as an empty result, changes
        // nothing.
        if (result.typeId() == QMetaType::Bool) list()->foldBack(result, openedId);
        return;
    }
    if (m_reloadOnRecord) list()->reload();
    else list()->foldBack(m_kind.rowOf(result), openedId);
}

void MediaChildListPage::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

}  // namespace velmar::media

#include "moc_media_list_page.cpp"
