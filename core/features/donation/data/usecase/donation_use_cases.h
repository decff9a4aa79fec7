#pragma once

#include "core/features/donation/domain/entities/donation.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; a page of the church's donation options.
using RemoteListDonations = RemotePage<Donation>;
// POST / PUT with the body; "message" is the stored option.
using RemoteInsertDonation = RemoteRecord<Donation>;
using RemoteUpdateDonation = RemoteRecord<Donation>;

}  // namespace velmar
