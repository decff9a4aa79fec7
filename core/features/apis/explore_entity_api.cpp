/*
 * Fetches the explore feed in a single request with a fixed range, so there is no paging for the
 * caller to drive.
 */
#include "core/features/apis/explore_entity_api.h"

#include "core/features/_explore/data/repositories/list_explore_factory.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ListResponse<ExploreEntity>> ExploreEntityApi::list() {
    return apis::run(makeRemoteListExploreEntity(Json{{"skip", 0}, {"limit", 100}}));
}

}  // namespace velmar
