#include "dashboard/features/document/document_dashboard_page_controller.h"

#include "core/features/apis/api.h"
#include "core/shared/utils/valid.h"
#include "dashboard/services/favorites_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/record_list_page.h"
#include "dashboard/features/document/document_rules.h"

#include <QPointer>

namespace velmar::document {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_document_dashboard {
const QString kFeature = QStringLiteral("document_dashboard_page");
const QString kTodos = QStringLiteral("Todos");

DocumentFilters filtersOf(const QVariantMap& map) {
    DocumentFilters f;
    f.mimeTypes = map.value(QStringLiteral("mimeType")).toStringList();
    if (map.contains(QStringLiteral("startDate"))) f.startDate = map.value(QStringLiteral("startDate")).toString();
    if (map.contains(QStringLiteral("endDate"))) f.endDate = map.value(QStringLiteral("endDate")).toString();
    if (map.contains(QStringLiteral("system"))) f.system = map.value(QStringLiteral("system")).toBool();
    f.search = map.value(QStringLiteral("search")).toString();
    return f;
}
QVariantMap mapOf(const DocumentFilters& f) {
    QVariantMap map;
    if (!f.mimeTypes.isEmpty()) map.insert(QStringLiteral("mimeType"), f.mimeTypes);
    if (f.startDate) map.insert(QStringLiteral("startDate"), *f.startDate);
    if (f.endDate) map.insert(QStringLiteral("endDate"), *f.endDate);
    if (f.system) map.insert(QStringLiteral("system"), *f.system);
    if (!f.search.isEmpty()) map.insert(QStringLiteral("search"), f.search);
    return map;
}

QCoro::Task<PageResult> fetchDocuments(PageRequest request) {
    auto call = Api::documents().listDashboardWithFilters(presenter::RecordListPage::churchId(), request.offset,
                                                          filtersOf(request.filters));
    const ListResponse<DocumentEntity> page = co_await std::move(call);
    co_return PageResult::of(page.items, int(page.totalCount), int(page.totalPages));
}

QString dayText(const std::optional<QDate>& date) { return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
}  // namespace detail_document_dashboard

namespace ddash = detail_document_dashboard;

DocumentDashboardPageController::DocumentDashboardPageController(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(kPageSize, &ddash::fetchDocuments, this)),
      m_today([] { return QDate::currentDate(); }) {
    m_list->model()->setIdKey(QStringLiteral("link"));
    // Any failed load shows the dialog and the page closes once it is dismissed.
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        if (!m_loaded) {
            m_loaded = true;
            emit loadedChanged();
        }
        emit categoriesChanged();
    });
    connect(m_list->model(), &presenter::RecordListModel::countChanged, this, &DocumentDashboardPageController::categoriesChanged);
}

void DocumentDashboardPageController::initState() {
    run([this]() -> QCoro::Task<void> {
        const presenter::RequestGuard guard = beginRequest(1);
        auto reading = services::FavoritesService::isFavorite(presenter::RecordListPage::churchId(), ddash::kFeature);
        const bool pinned = co_await std::move(reading);
        if (!guard.current()) co_return;
        m_favorite = pinned;
        emit favoriteChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false});
    m_list->restart();
}

void DocumentDashboardPageController::toggleFavorite() {
    run([this]() -> QCoro::Task<void> {
        const presenter::RequestGuard guard = beginRequest(1);
        auto toggling = services::FavoritesService::toggleFavorite(presenter::RecordListPage::churchId(), ddash::kFeature);
        co_await std::move(toggling);
        if (!guard.alive()) co_return;
        m_favorite = !m_favorite;
        emit favoriteChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false});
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
    const auto* model = m_list->model();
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
    if (!m_current.period.isEmpty()) {
        const DateRange range = getDateRange(m_current.period, m_today(), m_current.start, m_current.end);
        f.startDate = range.start;
        f.endDate = range.end;
    }
    f.system = m_current.system;
    f.search = m_current.search;
    return f;
}

void DocumentDashboardPageController::applyFilters() {
    if (!m_current.search.isEmpty() && m_current.search.size() < 3) return;
    m_applied = m_current;
    emit filtersChanged();
    const QVariantMap filters = ddash::mapOf(prepareFilters());
    // The same filters again still load the first page anew.
    if (filters == m_list->filters()) m_list->restart();
    else m_list->setFilters(filters);
}

void DocumentDashboardPageController::clearFilters() {
    m_current = Values{};
    m_applied = Values{};
    emit filtersChanged();
    applyFilters();
}

bool DocumentDashboardPageController::hasText(const QVariant& value) { return Valid::text(value); }

void DocumentDashboardPageController::openDocument(int row, const QString& link) {
    const QVariant record = m_list->model()->recordAt(row);
    if (record.metaType() != QMetaType::fromType<DocumentEntity>()) return;
    const DocumentEntity document = record.value<DocumentEntity>();
    if (document.link != link || !document.id) return;  // the list changed under the tap
    pushFor(QStringLiteral("/igreja/%1/documents/detalhes/%2").arg(presenter::RecordListPage::churchId(), *document.id),
            record, link);
}

void DocumentDashboardPageController::newDocument() {
    pushFor(QStringLiteral("/igreja/%1/documents/new").arg(presenter::RecordListPage::churchId()), QVariant(), QString());
}

void DocumentDashboardPageController::openCloudInfo() {
    navigatorKey()->push(QStringLiteral("/igreja/%1/cloud/info").arg(presenter::RecordListPage::churchId()));
}

void DocumentDashboardPageController::pushFor(QString location, QVariant record, QString openedLink) {
    QPointer<DocumentDashboardPageController> self(this);
    run(
        [self, location, record, openedLink]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!self) co_return;
            self->foldBack(result, openedLink);
        },
        RunOptions{.setsBusy = false});
}

void DocumentDashboardPageController::foldBack(const QVariant& result, const QString& openedLink) {
    auto* model = m_list->model();
    if (result.metaType() == QMetaType::fromType<DocumentEntity>()) {
        const DocumentEntity document = result.value<DocumentEntity>();
        // A new document joins the end; a saved one replaces the first row with its link.
        if (openedLink.isEmpty()) model->insertAt(model->count(), presenter::listRecord(document));
        else model->replaceById(presenter::listRecord(document));
    } else if (result.typeId() == QMetaType::Bool && result.toBool() && !openedLink.isEmpty()) {
        while (model->removeById(openedLink)) {
        }
    }
    emit categoriesChanged();
}

}  // namespace velmar::document

#include "moc_document_dashboard_page_controller.cpp"
