#pragma once

#include "core/features/_explore/data/usecase/remote_list_explore.h"

namespace velmar {

// The query parameters go in the given order.
RemoteListExploreEntity makeRemoteListExploreEntity(const Json& query);

}  // namespace velmar
