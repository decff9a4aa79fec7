#pragma once

#include "core/features/schedule/data/usecase/remote_list_schedule.h"

namespace velmar {

RemoteListSchedule makeRemoteListScheduleByChurchDashboard(const Json& params);

}  // namespace velmar
