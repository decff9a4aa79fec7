#include "dashboard/features/event/event_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"

#include "core/features/apis/api.h"
#include "core/features/apis/event_api.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::event {

namespace detail_event_dashboard {
QCoro::Task<presenter::PageResult> fetchEvents(presenter::PageRequest request) {
    const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
    const std::optional<bool> visibility = wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt;
    auto call = Api::events().listByChurchDashboard(currentChurchId(), request.offset, visibility);
    const ListResponse<Event> page = co_await std::move(call);
    // Ends at a short page or at the reply's last page.
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}

presenter::FilterChipRow publicationChips() {
    return {QStringLiteral("visibility"),
            QStringLiteral("visibility"),
            {{QStringLiteral("Todos"), QVariant()},
             {QStringLiteral("Publicados"), true},
             {QStringLiteral("Rascunhos"), false}}};
}
}  // namespace detail_event_dashboard

EventDashboardPageController::EventDashboardPageController(QObject* parent)
    : PageController(parent),
      m_events(new presenter::ModuleListController(kPageSize, &detail_event_dashboard::fetchEvents,
                                                   {detail_event_dashboard::publicationChips()}, this)) {
    connect(m_events, &presenter::ModuleListController::chipsChanged, this, &EventDashboardPageController::emptyTextChanged);
    // Any failed load, not only the first page (which the list closes on itself), ends with the
    // dialog and then the page closes.
    connect(m_events->model(), &presenter::RecordListModel::errorChanged, this, [this] {
        const presenter::RecordListModel* rows = m_events->model();
        if (!rows->error().isEmpty() && rows->count() > 0) emit m_events->closeRequested();
    });
}

QString EventDashboardPageController::emptyText() const {
    const QString chip = m_events->selectedLabels().value(0);
    if (chip == QStringLiteral("Publicados"))
        return QStringLiteral("Ainda não há eventos publicados. Assim que houver, você verá todas aqui.");
    if (chip == QStringLiteral("Rascunhos"))
        return QStringLiteral("Ainda não há eventos em rascunhos. Assim que houver, você verá todas aqui.");
    return QStringLiteral("Ainda não há eventos cadastrados. Assim que houver, você verá todas aqui.");
}

void EventDashboardPageController::initState() { m_events->reload(); }

QString EventDashboardPageController::churchLocation(const QString& tail) {
    const QString id = currentChurchId();
    return id.isEmpty() ? QString() : QStringLiteral("/igreja/") + id + tail;
}

QString EventDashboardPageController::updatedText(const QString& updatedAt) {
    return QStringLiteral("Atualizado em ") + QzFormat::convertDate(updatedAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

bool EventDashboardPageController::hasCover(const QVariant& cover) { return Valid::text(cover); }

void EventDashboardPageController::openEvent(int row, const QString& id) {
    const std::optional<Event> event = m_events->model()->recordAt<Event>(row, id);
    if (!event || !event->id) return;
    openAndFold(churchLocation(QStringLiteral("/events/detalhes/") + *event->id), QVariant::fromValue(*event), id);
}

void EventDashboardPageController::newEvent() {
    openAndFold(churchLocation(QStringLiteral("/events/new")), QVariant(), QVariant());
}

void EventDashboardPageController::openAndFold(QString location, QVariant record, QVariant openedId) {
    if (location.isEmpty()) return;
    const presenter::RequestGuard guard = currentGuard();
    run(
        [this, guard, location, record, openedId]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!guard.alive()) co_return;
            // An event replaces (or, from the creation page, joins) its row; true drops the opened one.
            if (result.metaType() == QMetaType::fromType<Event>())
                m_events->foldBack(presenter::listRecord(result.value<Event>()), openedId);
            else if (result.typeId() == QMetaType::Bool)
                m_events->foldBack(result, openedId);
        },
        RunOptions{.setsBusy = false});
}

void EventDashboardPageController::openTicketValidation() {
    const QString location = churchLocation(QStringLiteral("/events/qr-scanner-info"));
    if (location.isEmpty()) return;
    run(
        [location]() -> QCoro::Task<void> {
            // Nothing comes back from the validation pages.
            auto pushing = navigatorKey()->pushForResult(location);
            co_await std::move(pushing);
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::event

#include "moc_event_dashboard_page_controller.cpp"
