/*
 * Binds the group use case types to their HTTP method and path; the list takes its query here,
 * while insert and update are made without parameters.
 */
#include "core/features/group/data/repositories/group_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListGroup makeRemoteListGroupByChurchDashboard(const Json& query) {
    return apis::makeUseCase<RemoteListGroup>(apis::kGet, "group/v1/dashboard-list", query);
}
RemoteInsertGroup makeRemoteInsertGroup() { return apis::makeUseCase<RemoteInsertGroup>(apis::kPost, "group/v1/insert"); }
RemoteUpdateGroup makeRemoteUpdateGroup() { return apis::makeUseCase<RemoteUpdateGroup>(apis::kPut, "group/v1/update"); }

}  // namespace velmar
