#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's recurring schedules.
class ScheduleApi {
public:
    QCoro::Task<ListResponse<Schedule>> listByChurchDashboard(QString id, qint64 limit = 60, qint64 skip = 0,
                                                              std::optional<bool> visibility = std::nullopt);
};

}  // namespace velmar
