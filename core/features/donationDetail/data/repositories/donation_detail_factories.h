/*
 * Declares how callers obtain the donation detail use cases: the GET ones need their params up
 * front, the statistics one needs none.
 */
#pragma once

#include "core/features/donationDetail/data/usecase/donation_detail_use_cases.h"

namespace velmar {

RemoteListDonationDetails makeRemoteListDonationDetailsByChurch(const Json& params);
RemoteListDonationDetails makeRemoteListDonationDetailsByUser(const Json& params);
RemoteGetDonationDetails makeRemoteFindDonationDetail(const Json& params);
RemoteGetStatisticsDonationChurch makeRemoteGetStatisticsDonationChurch();

}  // namespace velmar
