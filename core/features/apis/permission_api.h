#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Who may use which module of a church.
class PermissionApi {
public:
    // The church's people without a permission on the module, 30 a page.
    QCoro::Task<ListResponse<People>> listWithoutPermissions(QString church, QString module, qint64 skip);
};

}  // namespace velmar
