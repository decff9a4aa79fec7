/*
 * Reads and changes who may use which module of a church. The list methods put their parameters
 * into the use-case factory, and the two update methods pass a body to apis::run. Permissions can
 * be viewed and saved from either side: one user with many modules, or one module with many users.
 */
#include "core/features/apis/permission_api.h"

#include "core/features/apis/people_api.h"
#include "core/shared/data/use_case_factory.h"
#include "core/features/people/data/repositories/people_factories.h"
#include "core/features/permission/data/repositories/permission_factories.h"

namespace velmar {

QCoro::Task<ListResponse<People>> PermissionApi::listWithoutPermissions(QString church, QString module, qint64 skip) {
    // Shares the page size of the people list, so a change to PeopleApi::kPageSize also changes
    // the skip step callers need here.
    return apis::run(makeRemoteListPeoplesWithoutPermissions(Json{{"skip", skip},
                                                                  {"limit", PeopleApi::kPageSize},
                                                                  {"church", json::write(church)},
                                                                  {"module", json::write(module)}}));
}

// Skip is fixed at 0 and the method has no paging parameter, so the answer is the first kListLimit
// rows. The three lists below work the same way.
QCoro::Task<QList<PermissionResource>> PermissionApi::listModulesByUser(QString id, QString user) {
    return apis::run(makeRemoteListModulesByUser(
        Json{{"skip", 0}, {"limit", kListLimit}, {"id", json::write(id)}, {"user", json::write(user)}}));
}

QCoro::Task<QList<PermissionPeople>> PermissionApi::listUsersByModule(QString id, QString module) {
    return apis::run(makeRemoteListUsersByModule(
        Json{{"skip", 0}, {"limit", kListLimit}, {"id", json::write(id)}, {"module", json::write(module)}}));
}

QCoro::Task<QList<User>> PermissionApi::listUsersByChurch(QString id) {
    return apis::run(makeRemoteListUsersByChurch(Json{{"skip", 0}, {"limit", kListLimit}, {"id", json::write(id)}}));
}

QCoro::Task<QList<Module>> PermissionApi::listModulesByChurch(QString id) {
    return apis::run(makeRemoteListModuleByChurch(Json{{"skip", 0}, {"limit", kListLimit}, {"id", json::write(id)}}));
}

QCoro::Task<std::optional<QString>> PermissionApi::updatePermissionsByUser(QString churchId, Json modules, QString userId) {
    // The entries are taken by value and moved into the body, so the caller's own Json stays
    // intact unless it was moved in. They must already have the service's shape, as nothing here
    // checks them.
    return apis::run(makeRemoteUpdatePermissionsByUser(),
                     Json{{"modules", std::move(modules)}, {"userId", json::write(userId)}, {"churchId", json::write(churchId)}});
}

QCoro::Task<std::optional<QString>> PermissionApi::updatePermissionsByModule(QString churchId, QString moduleId, Json users) {
    // Mirror of the update by user: the module is fixed and each entry names a user.
    return apis::run(makeRemoteUpdatePermissionsByModule(),
                     Json{{"users", std::move(users)}, {"moduleId", json::write(moduleId)}, {"churchId", json::write(churchId)}});
}

}  // namespace velmar
