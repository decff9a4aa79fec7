/*
 * Declares the builders that turn a query into a ready remote call for the permission screens.
 * Both update builders return the same type, so the compiler won't notice if one is used for the
 * other.
 */
#pragma once

#include "core/features/module/data/usecase/remote_list_module.h"
#include "core/features/permission/data/usecase/permission_use_cases.h"
#include "core/features/user/data/usecase/remote_user_use_cases.h"

namespace velmar {

RemoteListPermissionResource makeRemoteListModulesByUser(const Json& query);
RemoteListPermissionPeople makeRemoteListUsersByModule(const Json& query);
RemoteListUsersBasic makeRemoteListUsersByChurch(const Json& query);
RemoteListModule makeRemoteListModuleByChurch(const Json& query);
RemoteSavePermissions makeRemoteUpdatePermissionsByUser();
RemoteSavePermissions makeRemoteUpdatePermissionsByModule();

}  // namespace velmar
