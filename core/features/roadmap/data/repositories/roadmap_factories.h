#pragma once

#include "core/features/roadmap/data/usecase/remote_list_roadmap.h"

#include <optional>

namespace velmar {

// The first 100 items of the roadmap with the given status (none: every status).
RemoteListRoadmap makeRemoteListRoadmap(const std::optional<QString>& status);

}  // namespace velmar
