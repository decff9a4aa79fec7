/*
 * Declares the factories for the "canteen/v1/" endpoints; only listing and deleting take their
 * input here.
 */
#pragma once

#include "core/features/canteen/data/usecase/remote_canteen_use_cases.h"

namespace velmar {

RemoteListCanteen makeRemoteListCanteenDashboard(const Json& params);
RemoteInsertCanteen makeRemoteInsertCanteen();
RemoteUpdateCanteen makeRemoteUpdateCanteen();
RemoteDelete makeRemoteDeleteCanteen(const QString& id);

}  // namespace velmar
