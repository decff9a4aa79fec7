#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new programme is sent with; location and cover go as "" when none was given.
struct NewSchedule {
    QString church, cover;
    std::optional<qint64> dayOfMonth, dayOfWeek;
    QString description, endTime, frequency;
    qint64 interval = 1;
    QString location, startTime, title;
    bool visibility = false;
    std::optional<qint64> weekOfMonth;
};

// The church's recurring programmes.
class ScheduleApi {
public:
    // visibility none: published and drafts alike (sent as "null").
    QCoro::Task<ListResponse<Schedule>> listByChurchDashboard(QString id, qint64 limit = 60, qint64 skip = 0,
                                                              std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Schedule> findById(QString id);
    QCoro::Task<Schedule> insert(NewSchedule schedule);
    // The whole record, id included, names the programme and is stored as sent.
    QCoro::Task<Schedule> update(Schedule schedule);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
