/*
 * Declares the builders of the event requests; only the two reads take parameters up front.
 */
#pragma once

#include "core/features/event/data/usecase/event_use_cases.h"

namespace velmar {

RemoteListEvent makeRemoteListEventByChurchDashboard(const Json& params);
RemoteFindEvent makeRemoteFindEvent(const Json& params);
RemoteInsertEvent makeRemoteInsertEvent();
RemoteUpdateEvent makeRemoteUpdateEvent();

}  // namespace velmar
