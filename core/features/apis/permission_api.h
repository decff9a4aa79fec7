#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/features/people/domain/entities/people.h"
#include "core/features/permission/domain/entities/permission_records.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Who may use which module of a church.
class PermissionApi {
public:
    // The church's people without a permission on the module, 30 a page.
    QCoro::Task<ListResponse<People>> listWithoutPermissions(QString church, QString module, qint64 skip);

    // One page of at most 60 rows each; `id` is the church.
    static constexpr qint64 kListLimit = 60;
    QCoro::Task<QList<PermissionResource>> listModulesByUser(QString id, QString user);
    QCoro::Task<QList<PermissionPeople>> listUsersByModule(QString id, QString module);
    QCoro::Task<QList<User>> listUsersByChurch(QString id);
    QCoro::Task<QList<Module>> listModulesByChurch(QString id);
    // Each entry is {"moduleId" or "userId", "permissions"}; the result is the service's
    // confirmation, when it sends one.
    QCoro::Task<std::optional<QString>> updatePermissionsByUser(QString churchId, Json modules, QString userId);
    QCoro::Task<std::optional<QString>> updatePermissionsByModule(QString churchId, QString moduleId, Json users);
};

}  // namespace velmar
