/*
 * Declares the coroutine call that lists roadmap entries; leaving out the status passes nullopt,
 * meaning no status was chosen.
 */
#pragma once

#include "core/features/roadmap/domain/entities/roadmap_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The product roadmap.
class RoadmapApi {
public:
    QCoro::Task<ListResponse<RoadmapEntity>> list(std::optional<QString> status = std::nullopt);
};

}  // namespace velmar
