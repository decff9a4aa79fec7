#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of schedules.
using RemoteListSchedule = RemotePage<Schedule>;

}  // namespace velmar
