/*
 * Declares the functions that hand out pastoral-care use cases, so callers need no paths or HTTP
 * methods. A function with a parameter takes it at creation; the others leave the request body for
 * later.
 */
#pragma once

#include "core/features/pastoralCare/data/usecase/pastoral_care_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListFiltersPastoralCare makeRemoteListPastoralCareByChurchDashboard();
RemoteListPastoralCare makeRemoteListPastoralCareByUser(const Json& params);
RemoteInsertPastoralCare makeRemoteInsertPastoralCare();
RemoteUpdatePastoralCare makeRemoteUpdatePastoralCare();
RemoteFindPastoralCare makeRemoteFindPastoralCare(const Json& params);
RemoteDelete makeRemoteDeletePastoralCare(const QString& id);
RemoteGetReportPastoralCare makeRemoteGetReportPastoralCare(const Json& params);

}  // namespace velmar
