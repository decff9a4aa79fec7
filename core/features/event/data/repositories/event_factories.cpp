/*
 * Binds the four event endpoints to their verbs and result types through one shared factory; the
 * two reads take their query map from the caller, while insert and update are built without one.
 */
#include "core/features/event/data/repositories/event_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListEvent makeRemoteListEventByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListEvent>(apis::kGet, "event/v1/dashboard-list", params);
}
RemoteFindEvent makeRemoteFindEvent(const Json& params) {
    return apis::makeUseCase<RemoteFindEvent>(apis::kGet, "event/v1/find", params);
}
RemoteInsertEvent makeRemoteInsertEvent() { return apis::makeUseCase<RemoteInsertEvent>(apis::kPost, "event/v1/insert"); }
RemoteUpdateEvent makeRemoteUpdateEvent() { return apis::makeUseCase<RemoteUpdateEvent>(apis::kPut, "event/v1/update"); }

}  // namespace velmar
