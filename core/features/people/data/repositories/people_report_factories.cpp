/*
 * Builds the use cases for people statistics and the people report, both sent as POST and created
 * without a query.
 */
#include "core/features/people/data/repositories/people_report_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteGetStatisticsPeopleChurch makeRemoteGetStatisticsPeopleChurch() {
    return apis::makeUseCase<RemoteGetStatisticsPeopleChurch>(apis::kPost, "peoples/v1/statistics");
}
RemoteDownloadLink makeRemotePeopleReports() {
    return apis::makeUseCase<RemoteDownloadLink>(apis::kPost, "peoples/v1/reports");
}

}  // namespace velmar
