#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET with the query in the address; a page of donations made, or one.
using RemoteListDonationDetails = RemotePage<DonationDetail>;
using RemoteGetDonationDetails = RemoteRecord<DonationDetail>;
// POST with {"church": id}; "message" is the statistics.
using RemoteGetStatisticsDonationChurch = RemoteRecord<StatisticsDonationChurch>;

}  // namespace velmar
