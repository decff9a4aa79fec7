/*
 * Builds the canteen requests from a verb, a path and a use case type. Only the list query and the
 * id to delete are fixed at creation; the insert and update factories take no canteen.
 */
#include "core/features/canteen/data/repositories/canteen_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListCanteen makeRemoteListCanteenDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListCanteen>(apis::kGet, "canteen/v1/dashboard-list", params);
}
RemoteInsertCanteen makeRemoteInsertCanteen() {
    return apis::makeUseCase<RemoteInsertCanteen>(apis::kPost, "canteen/v1/insert");
}
RemoteUpdateCanteen makeRemoteUpdateCanteen() {
    return apis::makeUseCase<RemoteUpdateCanteen>(apis::kPut, "canteen/v1/update");
}
RemoteDelete makeRemoteDeleteCanteen(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "canteen/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
