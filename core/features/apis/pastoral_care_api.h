#pragma once

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's pastoral-care meetings, the member's own and the church's report.
class PastoralCareApi {
public:
    // Dates as "yyyy-MM-dd"; an absent filter (an empty list included) travels as null.
    QCoro::Task<ListResponse<PastoralCare>> listByChurchDashboardWithFilters(
        QString churchId, qint64 skip, std::optional<QString> startDate = std::nullopt,
        std::optional<QString> endDate = std::nullopt, std::optional<QString> search = std::nullopt,
        std::optional<QStringList> reason = std::nullopt, std::optional<QStringList> servedBy = std::nullopt,
        std::optional<QStringList> participants = std::nullopt);
    // dateOfService as the form has it ("dd/MM/yyyy"); the users travel as their ids.
    QCoro::Task<PastoralCare> insert(QString church, QString content, QString dateOfService, QList<User> participants,
                                     QString reason, User servedBy);
    QCoro::Task<PastoralCare> update(PastoralCare care);
    QCoro::Task<bool> remove(QString id);
    QCoro::Task<PastoralCare> findById(QString id);
    // The signed-in member's own; the service knows the member from the session.
    QCoro::Task<ListResponse<PastoralCare>> listByUser(qint64 skip);
    QCoro::Task<ReportPastoralCareEntity> report(QString churchId, QString startDate, QString endDate);
};

}  // namespace velmar
