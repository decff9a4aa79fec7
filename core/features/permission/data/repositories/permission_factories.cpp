/*
 * Builds the permission use cases, binding each result type to its HTTP method and service path.
 * The list factories use GET and pass the caller's query on without checking its keys; the update
 * factories use POST and take no query.
 */
#include "core/features/permission/data/repositories/permission_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListPermissionResource makeRemoteListModulesByUser(const Json& query) {
    return apis::makeUseCase<RemoteListPermissionResource>(apis::kGet, "permission/v1/list-modules-by-user", query);
}
RemoteListPermissionPeople makeRemoteListUsersByModule(const Json& query) {
    return apis::makeUseCase<RemoteListPermissionPeople>(apis::kGet, "permission/v1/list-users-by-module", query);
}
RemoteListUsersBasic makeRemoteListUsersByChurch(const Json& query) {
    return apis::makeUseCase<RemoteListUsersBasic>(apis::kGet, "permission/v1/list-users-by-church", query);
}
RemoteListModule makeRemoteListModuleByChurch(const Json& query) {
    return apis::makeUseCase<RemoteListModule>(apis::kGet, "permission/v1/list-modules-by-church", query);
}
// Both update factories return the same type, so only the path tells a save by user from a save by
// module; the compiler will not catch a mix-up.
RemoteSavePermissions makeRemoteUpdatePermissionsByUser() {
    return apis::makeUseCase<RemoteSavePermissions>(apis::kPost, "permission/v1/update-by-user");
}
RemoteSavePermissions makeRemoteUpdatePermissionsByModule() {
    return apis::makeUseCase<RemoteSavePermissions>(apis::kPost, "permission/v1/update-by-module");
}

}  // namespace velmar
