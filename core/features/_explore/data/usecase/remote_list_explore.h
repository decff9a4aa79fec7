#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of feed items.
using RemoteListExploreEntity = RemotePage<ExploreEntity>;

}  // namespace velmar
