/*
 * Declares the builders for the prayer calls; deletion takes the bare id, while lists and the
 * report take a JSON object of parameters.
 */
#pragma once

#include "core/features/prayer/data/usecase/prayer_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListPrayer makeRemoteListPrayerByChurchDashboard(const Json& params);
RemoteListPrayer makeRemoteListPrayerByUser(const Json& params);
RemoteUpdatePrayer makeRemoteUpdatePrayer();
RemoteDelete makeRemoteDeletePrayer(const QString& id);
RemoteGetPrayerReport makeRemoteGetPrayerReport(const Json& params);

}  // namespace velmar
