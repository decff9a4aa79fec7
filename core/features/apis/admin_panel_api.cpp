/*
 * Runs the platform statistics request for a date range.
 */
#include "core/features/apis/admin_panel_api.h"

#include "core/features/adminPanel/data/repositories/admin_panel_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

// The signature takes endDate first, but the run is given startDate first; all three are QString,
// so the compiler misses a swap.
QCoro::Task<AdminDashboardEntity> AdminPanelApi::dashboard(QString endDate, QString startDate, QString userLocalDateTime) {
    return apis::run(makeRemoteAdminDashboard(), std::move(startDate), std::move(endDate), std::move(userLocalDateTime));
}

}  // namespace velmar
