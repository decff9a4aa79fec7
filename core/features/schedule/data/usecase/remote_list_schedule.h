#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of programmes.
using RemoteListSchedule = RemotePage<Schedule>;
// One programme in "message": found, inserted or updated as the service stored it.
using RemoteFindSchedule = RemoteRecord<Schedule>;
using RemoteInsertSchedule = RemoteRecord<Schedule>;
using RemoteUpdateSchedule = RemoteRecord<Schedule>;

}  // namespace velmar
