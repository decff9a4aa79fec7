#include "core/features/schedule/data/repositories/schedule_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListSchedule makeRemoteListScheduleByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListSchedule>(apis::kGet, "schedule/v1/dashboard-list", params);
}

}  // namespace velmar
