#pragma once

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET (the member's own) and POST with the filters as body (the church's): a page of records.
using RemoteListPastoralCare = RemotePage<PastoralCare>;
using RemoteListFiltersPastoralCare = RemotePage<PastoralCare>;
// "message" is the stored or found record.
using RemoteInsertPastoralCare = RemoteRecord<PastoralCare>;
using RemoteUpdatePastoralCare = RemoteRecord<PastoralCare>;
using RemoteFindPastoralCare = RemoteRecord<PastoralCare>;
using RemoteGetReportPastoralCare = RemoteRecord<ReportPastoralCareEntity>;

}  // namespace velmar
