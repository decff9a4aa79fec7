#pragma once

#include "core/features/roadmap/domain/entities/roadmap_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of roadmap items.
using RemoteListRoadmap = RemotePage<RoadmapEntity>;

}  // namespace velmar
