/*
 * Builds the GET use case for the explore feed, tying its path to the caller's query.
 */
#include "core/features/_explore/data/repositories/list_explore_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListExploreEntity makeRemoteListExploreEntity(const Json& query) {
    return apis::makeUseCase<RemoteListExploreEntity>(apis::kGet, "explore/v1/list", query);
}

}  // namespace velmar
