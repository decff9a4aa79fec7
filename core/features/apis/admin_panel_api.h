#pragma once

#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The operator's statistics of the whole platform.
class AdminPanelApi {
public:
    QCoro::Task<AdminDashboardEntity> dashboard(QString endDate, QString startDate, QString userLocalDateTime);
};

}  // namespace velmar
