/*
 * Builds the roadmap list request: paging is fixed here at skip 0 and limit 100, and the caller
 * chooses just the status.
 */
#include "core/features/roadmap/data/repositories/roadmap_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListRoadmap makeRemoteListRoadmap(const std::optional<QString>& status) {
    return apis::makeUseCase<RemoteListRoadmap>(apis::kGet, "roadmap/v1/list",
                                                Json{{"skip", 0}, {"limit", 100}, {"status", json::write(status)}});
}

}  // namespace velmar
