/*
 * Turns the choices of a filter panel into requests for a paged document list, and opens the rows
 * tapped in it. The setters write only to `m_current`; `applyFilters` copies it to `m_applied` and
 * hands the list a map, which `fetchDocuments` turns back into filters for the service. The list
 * holds that map, so edits in the panel reach no request before they are applied. The kinds
 * offered come from the rows loaded so far, so they are signalled again when pages arrive or rows
 * change. Details pages hand their result back through `foldBackResult`, which finds the row by
 * link.
 */
#include "dashboard/features/document/document_dashboard_page_controller.h"

#include "core/features/apis/api.h"
#include "core/shared/utils/valid.h"
#include "dashboard/services/favorites_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/document/document_rules.h"

namespace velmar::document {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_document_dashboard {
const QString kFeature = QStringLiteral("document_dashboard_page");
const QString kTodos = QStringLiteral("Todos");

// Reverses `mapOf`. The dates and `system` stay unset when their key is missing, which is not the
// same as an empty string or false.
DocumentFilters filtersOf(const QVariantMap& map) {
    DocumentFilters f;
    f.mimeTypes = map.value(QStringLiteral("mimeType")).toStringList();
    if (map.contains(QStringLiteral("startDate"))) f.startDate = map.value(QStringLiteral("startDate")).toString();
    if (map.contains(QStringLiteral("endDate"))) f.endDate = map.value(QStringLiteral("endDate")).toString();
    if (map.contains(QStringLiteral("system"))) f.system = map.value(QStringLiteral("system")).toBool();
    f.search = map.value(QStringLiteral("search")).toString();
    return f;
}
// Leaves out what does not narrow the list, so equal choices give equal maps; `applyFilters`
// relies on that comparison. `system` is tested for presence, not for its value: false is still
// inserted and asks for the users' documents.
QVariantMap mapOf(const DocumentFilters& f) {
    QVariantMap map;
    if (!f.mimeTypes.isEmpty()) map.insert(QStringLiteral("mimeType"), f.mimeTypes);
    if (f.startDate) map.insert(QStringLiteral("startDate"), *f.startDate);
    if (f.endDate) map.insert(QStringLiteral("endDate"), *f.endDate);
    if (f.system) map.insert(QStringLiteral("system"), *f.system);
    if (!f.search.isEmpty()) map.insert(QStringLiteral("search"), f.search);
    return map;
}

// The request is taken by value, so it stays alive in the coroutine while the reply is awaited.
// The church is read anew on each call.
QCoro::Task<PageResult> fetchDocuments(PageRequest request) {
    auto call = Api::documents().listDashboardWithFilters(ChurchSMStore::instance()->currentId(), request.offset,
                                                          filtersOf(request.filters));
    const ListResponse<DocumentEntity> page = co_await std::move(call);
    co_return PageResult::of(page.items, int(page.totalCount), int(page.totalPages));
}

QString dayText(const std::optional<QDate>& date) { return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
}  // namespace detail_document_dashboard

namespace ddash = detail_document_dashboard;

DocumentDashboardPageController::DocumentDashboardPageController(QObject* parent)
    : RecordListPage({.pin = services::FavoritesService::pinOf(ddash::kFeature),
                      .moduleSegment = QStringLiteral("documents"),
                      .fetch = &ddash::fetchDocuments,
                      .pageSize = kPageSize},
                     parent),
      m_today([] { return QDate::currentDate(); }) {
    // Rows are identified by link, the same value `openDocument` passes on and `foldBackResult`
    // receives.
    list()->model()->setIdKey(QStringLiteral("link"));
    // Any failed load shows the dialog and the page closes once it is dismissed.
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    connect(list(), &presenter::PagedListController::pageLoaded, this, [this] {
        // Signals the first loaded page only; further pages leave the flag as it is.
        if (!m_loaded) {
            m_loaded = true;
            emit loadedChanged();
        }
        // A further page can bring MIME types not seen before, so the kinds are signalled each
        // time.
        emit categoriesChanged();
    });
    connect(list()->model(), &presenter::RecordListModel::countChanged, this, &DocumentDashboardPageController::categoriesChanged);
}

void DocumentDashboardPageController::setSearchText(const QString& text) {
    if (m_current.search == text) return;
    m_current.search = text;
    emit filtersChanged();
}

QString DocumentDashboardPageController::selectedKind() const {
    return m_current.kind.isEmpty() ? ddash::kTodos : m_current.kind;
}

void DocumentDashboardPageController::setSelectedKind(const QString& label) {
    m_current.kind = label == ddash::kTodos ? QString() : label;
    emit filtersChanged();
}

QString DocumentDashboardPageController::selectedPeriodLabel() const {
    return m_current.period.isEmpty() ? ddash::kTodos : periodLabel(m_current.period);
}

void DocumentDashboardPageController::setSelectedPeriodLabel(const QString& label) {
    m_current.period.clear();
    for (const QString& key : periodKeys())
        if (periodLabel(key) == label) m_current.period = key;
    // Dates picked earlier must not outlive the custom period: they would keep `hasActiveFilters`
    // true and make `m_current` differ from `m_applied`.
    if (m_current.period != QLatin1String("custom")) {
        m_current.start.reset();
        m_current.end.reset();
    }
    emit filtersChanged();
}

QString DocumentDashboardPageController::authorLabel() const {
    if (!m_current.system) return ddash::kTodos;
    return *m_current.system ? QStringLiteral("Sistema") : QStringLiteral("Usuário");
}

void DocumentDashboardPageController::setAuthorLabel(const QString& label) {
    if (label == QLatin1String("Sistema")) m_current.system = true;
    else if (label == QStringLiteral("Usuário")) m_current.system = false;
    else m_current.system.reset();
    emit filtersChanged();
}

// An invalid date is ignored and the earlier choice stays.
void DocumentDashboardPageController::setCustomStart(const QDate& date) {
    if (!date.isValid()) return;
    m_current.start = date;
    emit filtersChanged();
}

void DocumentDashboardPageController::setCustomEnd(const QDate& date) {
    if (!date.isValid()) return;
    m_current.end = date;
    emit filtersChanged();
}

QString DocumentDashboardPageController::customStartText() const { return ddash::dayText(m_current.start); }
QString DocumentDashboardPageController::customEndText() const { return ddash::dayText(m_current.end); }

QStringList DocumentDashboardPageController::availableCategories() const {
    if (!m_loaded) return {ddash::kTodos};
    QStringList mimeTypes;
    const auto* model = list()->model();
    for (int row = 0; row < model->count(); ++row) mimeTypes << model->get(row).value(QStringLiteral("mimeType")).toString();
    return kindsOffered(mimeTypes);
}

QStringList DocumentDashboardPageController::periodLabels() const {
    QStringList out{ddash::kTodos};
    for (const QString& key : periodKeys()) out << periodLabel(key);
    return out;
}

bool DocumentDashboardPageController::hasActiveFilters() const {
    const Values& v = m_current;
    return !v.kind.isEmpty() || !v.period.isEmpty() || v.system || v.start || v.end || v.search.size() >= 3 ||
           !(v == m_applied);
}

DocumentFilters DocumentDashboardPageController::prepareFilters() const {
    DocumentFilters f;
    // Every MIME type of the kind: "Imagem" asks for all six, "Outros" for none.
    if (!m_current.kind.isEmpty()) f.mimeTypes = mimeTypesOf(m_current.kind);
    // The period becomes fixed dates here, when the filters are applied. Later pages reuse them
    // from the list's map, so the range does not shift if midnight passes while scrolling.
    if (!m_current.period.isEmpty()) {
        const DateRange range = getDateRange(m_current.period, m_today(), m_current.start, m_current.end);
        f.startDate = range.start;
        f.endDate = range.end;
    }
    f.system = m_current.system;
    f.search = m_current.search;
    return f;
}

// A search of one or two characters stops the whole apply, the other filters included; an empty
// one passes.
void DocumentDashboardPageController::applyFilters() {
    if (!m_current.search.isEmpty() && m_current.search.size() < 3) return;
    // Copied before the signal, so that whoever reads `hasActiveFilters` in response already
    // compares with the new values.
    m_applied = m_current;
    emit filtersChanged();
    const QVariantMap filters = ddash::mapOf(prepareFilters());
    // The same filters again still load the first page anew.
    if (filters == list()->filters()) list()->restart();
    else list()->setExtraFilters(filters);
}

// The empty search passes the length check in `applyFilters`, so clearing always reloads the list.
void DocumentDashboardPageController::clearFilters() {
    m_current = Values{};
    m_applied = Values{};
    emit filtersChanged();
    applyFilters();
}

bool DocumentDashboardPageController::hasText(const QVariant& value) { return Valid::text(value); }

// The row number may be stale by the time it arrives, so the record found there must still carry
// the tapped link. A document without an id has no details address and is not opened.
void DocumentDashboardPageController::openDocument(int row, const QString& link) {
    const QVariant record = list()->model()->recordAt(row);
    if (record.metaType() != QMetaType::fromType<DocumentEntity>()) return;
    const DocumentEntity document = record.value<DocumentEntity>();
    if (document.link != link || !document.id) return;  // the list changed under the tap
    openAndFold(detailsLocation(*document.id), record, link);
}

void DocumentDashboardPageController::openCloudInfo() {
    navigatorKey()->push(QStringLiteral("/igreja/%1/cloud/info").arg(churchId()));
}

void DocumentDashboardPageController::foldBackResult(const QVariant& result, const QVariant& openedLink) {
    // A new document joins the end; a saved one replaces its row; true drops the opened one.
    if (result.metaType() == QMetaType::fromType<DocumentEntity>())
        list()->foldBack(presenter::listRecord(result.value<DocumentEntity>()), openedLink);
    else RecordListPage::foldBackResult(result, openedLink);
    // A replaced row may have another MIME type while the row count stays the same, so the count
    // signal alone would not be enough.
    emit categoriesChanged();
}

}  // namespace velmar::document

#include "moc_document_dashboard_page_controller.cpp"
