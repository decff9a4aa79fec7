/*
 * Feeds the paged list of the open church's events. Each page request carries the chosen chip and
 * an offset to the service, and the reply goes back as one page of the list. The constructor hands
 * the fetch function, the chips, the empty texts and the page size to the base list page. The two
 * overrides turn a row into a typed event and an editor's result back into a row, while the ticket
 * check only navigates and leaves the list as it is.
 */
#include "dashboard/features/event/event_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/ui/shell/module_list_fold.h"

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
}  // namespace detail_event_dashboard

// The empty texts stand in the same order as the chip's options (all, published, drafts), so a new
// option needs its text at the same place.
EventDashboardPageController::EventDashboardPageController(QObject* parent)
    : RecordListPage(
          {.moduleSegment = QStringLiteral("events"),
           .chips = {{QStringLiteral("visibility"),
                      QStringLiteral("visibility"),
                      {{QStringLiteral("Todos"), QVariant()},
                       {QStringLiteral("Publicados"), true},
                       {QStringLiteral("Rascunhos"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há eventos cadastrados. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há eventos publicados. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há eventos em rascunhos. Assim que houver, você verá todas aqui.")},
           .fetch = &detail_event_dashboard::fetchEvents,
           .pageSize = kPageSize},
          parent) {
    dashboard::closeOnEveryFailedLoad(list());
}

QString EventDashboardPageController::updatedText(const QString& updatedAt) {
    return QStringLiteral("Atualizado em ") + QzFormat::convertDate(updatedAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

bool EventDashboardPageController::hasCover(const QVariant& cover) { return Valid::text(cover); }

void EventDashboardPageController::openEvent(int row, const QString& id) {
    if (dashboard::rowStillHolds(list()->model(), row, id)) open(row);
}

QVariant EventDashboardPageController::recordOf(const QVariantMap& row) const { return dashboard::typedRecordOf<Event>(row); }

QVariantMap EventDashboardPageController::rowOfResult(const QVariant& result) const {
    return dashboard::rowOfTypedResult<Event>(result);
}

void EventDashboardPageController::openTicketValidation() {
    const QString location = dashboard::churchAreaLocation(QStringLiteral("/events/qr-scanner-info"));
    if (location.isEmpty()) return;
    // The location is captured by value because the pushed page stays open after this method has
    // returned and its local is gone.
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
