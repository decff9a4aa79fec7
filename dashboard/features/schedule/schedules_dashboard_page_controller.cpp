/*
 * Feeds a paged list of schedules to the shared record list page and turns each schedule into the
 * map its card reads. The constructor hands the base page a fetch function, which asks the API for
 * one page and passes every item through rowOf. recordOf goes the other way, from a row back to a
 * Schedule, and rowOfResult sends a returned Schedule through rowOf again, so fetched and returned
 * items carry the same keys.
 */
#include "dashboard/features/schedule/schedules_dashboard_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/schedule_api.h"
#include "core/shared/utils/valid.h"

namespace velmar::schedule {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_schedules_dashboard {
const QString kVisibilityKey = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchSchedulePage(PageRequest request) {
    const QVariant wanted = request.filters.value(kVisibilityKey);
    auto call = Api::schedule().listByChurchDashboard(ChurchSMStore::instance()->currentId(), 30, request.offset,
                                                      wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt);
    const ListResponse<Schedule> page = co_await std::move(call);
    PageResult result;
    for (const Schedule& s : page.items) result.items << SchedulesDashboardPageController::rowOf(s);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace detail_schedules_dashboard

namespace ds = detail_schedules_dashboard;

// The empty texts follow the order of the chip's options, so a new or moved option needs its text
// at the same position.
SchedulesDashboardPageController::SchedulesDashboardPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("schedule"),
           .chips = {{ds::kVisibilityKey, ds::kVisibilityKey,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há programações cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há programações ativas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há programações inativas. Assim que houver, você verá todas aqui.")},
           .fetch = ds::fetchSchedulePage},
          parent) {
    // Any failed load shows the dialog, and the page closes once it is dismissed.
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
}

QVariantMap SchedulesDashboardPageController::rowOf(const Schedule& schedule) {
    // The whole map stays in the row because recordOf rebuilds the Schedule from it; a key dropped
    // here would be missing from the record.
    QVariantMap row = json::toVariant(schedule.toMap()).toMap();
    row.insert(QStringLiteral("phrase"), scheduleFrequencyDescription(schedule));
    row.insert(QStringLiteral("timeText"),
               QStringLiteral("De: ") + schedule.startTime + QStringLiteral(". Até ") + schedule.endTime);
    row.insert(QStringLiteral("hasCover"), Valid::text(row.value(QStringLiteral("cover"))));
    return row;
}

QVariant SchedulesDashboardPageController::recordOf(const QVariantMap& row) const {
    return QVariant::fromValue(Schedule::fromMap(json::fromVariant(row)));
}

QVariantMap SchedulesDashboardPageController::rowOfResult(const QVariant& result) const {
    // Only an exact Schedule is accepted. value<Schedule>() on an unrelated type would give a
    // default-built one and so a row of blanks.
    if (result.metaType() != QMetaType::fromType<Schedule>()) return {};
    return rowOf(result.value<Schedule>());
}

}  // namespace velmar::schedule

#include "moc_schedules_dashboard_page_controller.cpp"
