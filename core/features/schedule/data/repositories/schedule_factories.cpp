/*
 * Ties each schedule use case to its HTTP verb and path. List and find pass on the parameters the
 * caller has prepared, while insert and update are made without any.
 */
#include "core/features/schedule/data/repositories/schedule_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

// Adds no church to params: a filter has to be in them already.
RemoteListSchedule makeRemoteListScheduleByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListSchedule>(apis::kGet, "schedule/v1/dashboard-list", params);
}
RemoteFindSchedule makeRemoteFindSchedule(const Json& params) {
    return apis::makeUseCase<RemoteFindSchedule>(apis::kGet, "schedule/v1/find", params);
}
RemoteInsertSchedule makeRemoteInsertSchedule() {
    return apis::makeUseCase<RemoteInsertSchedule>(apis::kPost, "schedule/v1/insert");
}
RemoteUpdateSchedule makeRemoteUpdateSchedule() {
    return apis::makeUseCase<RemoteUpdateSchedule>(apis::kPut, "schedule/v1/update");
}
// Wraps the bare id under the key "id".
RemoteDelete makeRemoteDeleteSchedule(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "schedule/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
