/*
 * Lists roadmap entries by handing the optional status straight to the factory, with no paging
 * values.
 */
#include "core/features/apis/roadmap_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/roadmap/data/repositories/roadmap_factories.h"

namespace velmar {

QCoro::Task<ListResponse<RoadmapEntity>> RoadmapApi::list(std::optional<QString> status) {
    return apis::run(makeRemoteListRoadmap(status));
}

}  // namespace velmar
