#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/prayer/domain/entities/report_prayer_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of prayer requests.
using RemoteListPrayer = RemotePage<Prayer>;
// PUT with {id, validatedBy} or {id, visibility}; "message" is the stored request.
using RemoteUpdatePrayer = RemoteRecord<Prayer>;
using RemoteGetPrayerReport = RemoteRecord<ReportPrayerEntity>;

}  // namespace velmar
