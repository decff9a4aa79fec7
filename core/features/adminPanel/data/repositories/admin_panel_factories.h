/*
 * Declares the factory that builds the platform statistics use case.
 */
#pragma once

#include "core/features/adminPanel/data/usecase/remote_admin_dashboard.h"

namespace velmar {

RemoteAdminDashboard makeRemoteAdminDashboard();

}  // namespace velmar
