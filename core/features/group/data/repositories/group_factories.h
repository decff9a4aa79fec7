/*
 * Declares the factories that build the group list, insert and update use cases.
 */
#pragma once

#include "core/features/group/data/usecase/group_use_cases.h"

namespace velmar {

RemoteListGroup makeRemoteListGroupByChurchDashboard(const Json& query);
RemoteInsertGroup makeRemoteInsertGroup();
RemoteUpdateGroup makeRemoteUpdateGroup();

}  // namespace velmar
