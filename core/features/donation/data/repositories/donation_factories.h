/*
 * Declares the factories through which callers get donation option use cases without naming an
 * endpoint or HTTP method themselves.
 */
#pragma once

#include "core/features/donation/data/usecase/donation_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListDonations makeRemoteListDonationsDashboard(const Json& params);
RemoteInsertDonation makeRemoteInsertDonation();
RemoteUpdateDonation makeRemoteUpdateDonation();
RemoteDelete makeRemoteDeleteDonation(const QString& id);

}  // namespace velmar
