#pragma once

#include "core/features/_notification/domain/entities/notification_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The in-app notifications of a member or of a church, read-only.
class NotificationApi {
public:
    QCoro::Task<ListResponse<NotificationEntity>> listByUser(qint64 skip, QString userId);
    QCoro::Task<ListResponse<NotificationEntity>> listByChurch(QString churchId, qint64 skip);
};

}  // namespace velmar
