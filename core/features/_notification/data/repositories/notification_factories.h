/*
 * Declares the maker of the notification list call for callers.
 */
#pragma once

#include "core/features/_notification/data/usecase/notification_use_cases.h"

namespace velmar {

RemoteListNotification makeRemoteListNotification(const Json& params);

}  // namespace velmar
