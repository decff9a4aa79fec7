/*
 * Lists a church's pastoral-care meetings with two levels of filtering. The filters from the
 * filters screen travel as a map under one parent-filter key and reach the service with each page
 * request. The reason chips work only on rows already loaded, through a proxy model between the
 * list and the screen. Rows are the record's own map plus display texts, so a record can be
 * rebuilt from its row when it is opened. Changes in rows, loading or chip are gathered into
 * shownChanged.
 */
#include "dashboard/features/pastoralCare/pastoral_care_list_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/presenter/state/modal_answer.h"

#include <QSet>

namespace velmar::dashboard {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// The page writes its filters under this key and fetchPastoralCarePage reads them from the request
// by it, so both sides must share it.
const QString kCareFiltersKey = QStringLiteral("filters");
const QString kAllReasons = QStringLiteral("Todos");

// The service takes an optional list; an empty one is passed as none, meaning no restriction.
std::optional<QStringList> careListOrNone(const QStringList& list) {
    return list.isEmpty() ? std::nullopt : std::optional<QStringList>(list);
}

// Works only from the request and the current church, not from the page object. The filters are
// those the request carries, so later edits on the page do not alter a fetch already under way.
QCoro::Task<PageResult> fetchPastoralCarePage(PageRequest request) {
    const PastoralCareFilters f = PastoralCareFilters::fromResult(request.filters.value(kCareFiltersKey).toMap());
    const ListResponse<PastoralCare> page = co_await Api::pastoralCare().listByChurchDashboardWithFilters(
        ChurchSMStore::instance()->currentId(), request.offset, f.startDate, f.endDate, f.search, careListOrNone(f.reason),
        careListOrNone(f.servedBy), careListOrNone(f.participants));
    PageResult result;
    for (const PastoralCare& care : page.items) result.items << PastoralCareListPageController::rowOf(care);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace

PastoralCareReasonRows::PastoralCareReasonRows(QObject* parent) : QSortFilterProxyModel(parent) {
    // Rows are tested again as they arrive or change, so newly loaded pages respect the chosen
    // reason.
    setDynamicSortFilter(true);
}

void PastoralCareReasonRows::setReason(const QString& reason) {
    if (m_reason == reason) return;
    m_reason = reason;
    // The proxy keeps its earlier verdicts until told otherwise; without this the old rows would
    // stay shown.
    invalidateFilter();
}

bool PastoralCareReasonRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_reason.isEmpty() || m_reason == kAllReasons) return true;
    const auto* rows = qobject_cast<const presenter::RecordListModel*>(sourceModel());
    if (!rows) return true;
    const QString reason = rows->get(sourceRow).value(QStringLiteral("reason")).toString();
    Q_UNUSED(sourceParent)
    return reason.compare(m_reason, Qt::CaseInsensitive) == 0;
}

PastoralCareListPageController::PastoralCareListPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = services::FavoritesService::pinOf(QStringLiteral("pastoral_care_home_page")),
           .moduleSegment = QStringLiteral("pastoral-care"),
           .chips = {},
           .emptyTexts = {QStringLiteral("Ainda não há atendimentos cadastrados. Assim que houver, você verá todos aqui.")},
           .fetch = fetchPastoralCarePage},
          parent),
      m_shown(new PastoralCareReasonRows(this)) {
    // Set before the connections below: Qt runs slots in the order they were connected, so the
    // proxy has taken in a row change before shownChanged makes the screen ask for its row count.
    m_shown->setSourceModel(list()->model());
    list()->setParentFilter(kCareFiltersKey, m_filters.toScreenValues());
    // The chips and the empty state are computed on demand and have no signals of their own, so
    // the model changes they depend on are passed on here.
    const auto changed = [this] { emit shownChanged(); };
    presenter::RecordListModel* rows = list()->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(rows, &QAbstractItemModel::modelReset, this, changed);
    connect(rows, &QAbstractItemModel::dataChanged, this, changed);
    connect(rows, &presenter::RecordListModel::loadingChanged, this, changed);
    connect(list(), &presenter::ModuleListController::loadedChanged, this, changed);
}

QVariantMap PastoralCareListPageController::rowOf(const PastoralCare& care) {
    // Starts from the full record map because recordOf rebuilds the meeting from this row; the
    // added texts use separate keys so the record's own fields stay intact.
    QVariantMap row = json::toVariant(care.toMap()).toMap();
    QStringList names;
    for (const User& u : care.participants) names << u.shownName();
    row.insert(QStringLiteral("servedByName"), care.servedBy.shownName());
    row.insert(QStringLiteral("participantNames"), names.join(QStringLiteral(", ")));
    row.insert(QStringLiteral("reasonLabel"), pastoralCareReasonLabel(care.reason));
    row.insert(QStringLiteral("dateText"), QzFormat::convertDate(care.dateOfService, QStringLiteral("dd/MM/yyyy")));
    return row;
}

QVariantList PastoralCareListPageController::reasonChips() const {
    const presenter::RecordListModel* rows = list()->model();
    QVariantList out;
    if (rows->count() == 0) return out;
    const auto add = [&out, this](const QString& value, const QString& label) {
        out.append(QVariantMap{{QStringLiteral("value"), value},
                               {QStringLiteral("label"), label},
                               {QStringLiteral("selected"), value == m_reasonChip}});
    };
    add(kAllReasons, kAllReasons);
    QSet<QString> seen;
    for (int i = 0; i < rows->count(); ++i) {
        const QString reason = rows->get(i).value(QStringLiteral("reason")).toString();
        if (seen.contains(reason)) continue;
        seen.insert(reason);
        add(reason, pastoralCareReasonLabel(reason));
    }
    return out;
}

QString PastoralCareListPageController::reasonEmptyText() const {
    if (m_reasonChip == kAllReasons) return emptyText();
    return QStringLiteral("Ainda não há atendimentos cadastrados para %1. Assim que houver, você verá todos aqui.")
        .arg(pastoralCareReasonLabel(m_reasonChip));
}

// Counts the proxy's rows, so a chip that hides every loaded row also shows the empty text. The
// loaded and loading tests keep that text away while an answer is still awaited.
bool PastoralCareListPageController::showsEmpty() const {
    return list()->loaded() && !list()->model()->loading() && m_shown->rowCount() == 0;
}

// Filters the loaded rows without a new request, so the counts from the service are unaffected.
void PastoralCareListPageController::selectReason(const QString& value) {
    if (value == m_reasonChip) return;
    m_reasonChip = value;
    m_shown->setReason(value);
    emit shownChanged();
}

void PastoralCareListPageController::setFilters(PastoralCareFilters filters) {
    // Compared before the move below overwrites m_filters; afterwards the two could no longer be
    // told apart.
    const bool same = filters == m_filters;
    m_filters = std::move(filters);
    if (!same) emit filtersChanged();
    // A change starts again from the first page; a reply to the older filters is dropped.
    list()->setParentFilter(kCareFiltersKey, m_filters.toScreenValues());
}

void PastoralCareListPageController::applyFilterResult(const QVariant& result) {
    const std::optional<QVariantMap> map = presenter::answerMap(result);
    // An answer without a map keeps the current filters, as with the empty result the filters
    // screen returns for a reversed period.
    if (!map) return;
    setFilters(PastoralCareFilters::fromResult(*map));
}

void PastoralCareListPageController::removeFilter(const QString& key) {
    // Edits a copy, because changing m_filters directly would make setFilters see no difference
    // and skip filtersChanged.
    PastoralCareFilters next = m_filters;
    next.clear(key);
    setFilters(std::move(next));
}

void PastoralCareListPageController::clearFilters() { setFilters({}); }

// The screen counts rows after the reason filter, while open expects a row of the full list. If
// the proxy shows source rows 1 and 4, shown row 1 opens row 4. A row out of range maps to an
// invalid index and is ignored.
void PastoralCareListPageController::openShown(int row) {
    const QModelIndex at = m_shown->mapToSource(m_shown->index(row, 0));
    if (at.isValid()) open(at.row());
}

QVariant PastoralCareListPageController::recordOf(const QVariantMap& row) const {
    return QVariant::fromValue(PastoralCare::fromMap(json::fromVariant(row)));
}

QVariantMap PastoralCareListPageController::rowOfResult(const QVariant& result) const {
    // The details page can also close with true after a deletion; only a saved PastoralCare yields
    // a row, built by the same rowOf as fetched ones.
    if (result.metaType() != QMetaType::fromType<PastoralCare>()) return {};
    return rowOf(result.value<PastoralCare>());
}

}  // namespace velmar::dashboard

#include "moc_pastoral_care_list_page_controller.cpp"
