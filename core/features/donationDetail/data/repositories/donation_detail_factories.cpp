/*
 * Builds the use cases that query donations made. The GET factories, for the two lists and the
 * single record, take their query as params when the use case is built; the statistics factory
 * takes nothing, since its church id belongs in the POST body.
 */
#include "core/features/donationDetail/data/repositories/donation_detail_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListDonationDetails makeRemoteListDonationDetailsByChurch(const Json& params) {
    return makeUseCase<RemoteListDonationDetails>(kGet, "donation_detail/v1/dashboard-list", params);
}
RemoteListDonationDetails makeRemoteListDonationDetailsByUser(const Json& params) {
    return makeUseCase<RemoteListDonationDetails>(kGet, "donation_detail/v1/list-by-user", params);
}
RemoteGetDonationDetails makeRemoteFindDonationDetail(const Json& params) {
    return makeUseCase<RemoteGetDonationDetails>(kGet, "donation_detail/v1/find", params);
}
RemoteGetStatisticsDonationChurch makeRemoteGetStatisticsDonationChurch() {
    return makeUseCase<RemoteGetStatisticsDonationChurch>(kPost, "donation_detail/v1/statistics");
}

}  // namespace velmar
