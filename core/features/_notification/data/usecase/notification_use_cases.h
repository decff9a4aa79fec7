#pragma once

#include "core/features/_notification/domain/entities/notification_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET with the audience's query; a page of notifications.
using RemoteListNotification = RemotePage<NotificationEntity>;

}  // namespace velmar
