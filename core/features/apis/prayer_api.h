#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/prayer/domain/entities/report_prayer_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// Prayer requests: the church's list and report, the member's own list and changes.
class PrayerApi {
public:
    // type: "finished", "unfinished" or none for all.
    QCoro::Task<ListResponse<Prayer>> listByChurchDashboard(QString id, qint64 skip,
                                                            std::optional<QString> type = std::nullopt);
    QCoro::Task<ListResponse<Prayer>> listByUser(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    // Marks the request as prayed by the staff member.
    QCoro::Task<Prayer> updateByChurch(QString id, QString validatedBy);
    QCoro::Task<Prayer> updateByUser(QString id, bool visibility);
    QCoro::Task<bool> remove(QString id);
    QCoro::Task<ReportPrayerEntity> getReport(QString startDate, QString endDate, QString church);
};

}  // namespace velmar
