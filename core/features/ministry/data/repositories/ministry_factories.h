/*
 * Declares the factories that give callers a ministry use case already tied to its route, so that
 * paths and HTTP methods stay in one source file.
 */
#pragma once

#include "core/features/ministry/data/usecase/ministry_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListMinistries makeRemoteListMinistriesDashboard(const Json& query);
RemoteFindMinistry makeRemoteFindMinistry(const Json& query);
RemoteInsertMinistry makeRemoteInsertMinistry();
RemoteUpdateMinistry makeRemoteUpdateMinistry();
RemoteDelete makeRemoteDeleteMinistry(const QString& id);

}  // namespace velmar
