/*
 * Binds the dashboard statistics use case to its endpoint through the shared use-case builder.
 */
#include "core/features/adminPanel/data/repositories/admin_panel_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteAdminDashboard makeRemoteAdminDashboard() {
    return apis::makeUseCase<RemoteAdminDashboard>(apis::kPost, "admin_panel/v1/dashboard");
}

}  // namespace velmar
