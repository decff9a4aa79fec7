/*
 * Declares the makers for the testimony requests. Both lists return the same page type and differ
 * in the path they call; the report yields statistics instead of testimonies.
 */
#pragma once

#include "core/features/testimony/data/usecase/testimony_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteInsertTestimony makeRemoteInsertTestimony();
RemoteUpdateTestimony makeRemoteUpdateTestimony();
RemoteListTestimony makeRemoteListTestimonyByChurchDashboard(const Json& params);
RemoteListTestimony makeRemoteListTestimonyByUser(const Json& params);
RemoteFindTestimony makeRemoteFindTestimony(const Json& params);
RemoteDelete makeRemoteDeleteTestimony(const QString& id);
RemoteGetTestimonyReport makeRemoteGetTestimonyReport(const Json& params);

}  // namespace velmar
