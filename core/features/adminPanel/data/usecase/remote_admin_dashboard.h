#pragma once

#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The platform statistics for a range of days: "yyyy-MM-dd" dates and the caller's local
// date-time with milliseconds and no zone.
class RemoteAdminDashboard : public RemoteUseCase<RecordOf<AdminDashboardEntity>> {
public:
    using RemoteUseCase::RemoteUseCase;

    QCoro::Task<AdminDashboardEntity> exec(QString startDate, QString endDate, QString userLocalDateTime) const {
        return RemoteUseCase::exec(Json{{"startDate", json::write(startDate)},
                                        {"endDate", json::write(endDate)},
                                        {"userLocalDateTime", json::write(userLocalDateTime)}});
    }
};

}  // namespace velmar
