/*
 * Builds the billboard requests by joining a verb and path to the matching use case type. List and
 * find carry the query given by the caller, while insert and update start without a record.
 */
#include "core/features/billboard/data/repositories/billboard_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListBillboard makeRemoteListBillboardDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListBillboard>(apis::kGet, "billboard/v1/dashboard-list", params);
}
RemoteFindBillboard makeRemoteFindBillboard(const Json& params) {
    return apis::makeUseCase<RemoteFindBillboard>(apis::kGet, "billboard/v1/find", params);
}
RemoteInsertBillboard makeRemoteInsertBillboard() {
    return apis::makeUseCase<RemoteInsertBillboard>(apis::kPost, "billboard/v1/insert");
}
RemoteUpdateBillboard makeRemoteUpdateBillboard() {
    return apis::makeUseCase<RemoteUpdateBillboard>(apis::kPut, "billboard/v1/update");
}
RemoteDelete makeRemoteDeleteBillboard(const QString& id) {
    // The nested braces give an object with one "id" entry; single braces would give a two-element
    // array.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "billboard/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
