#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/features/testimony/domain/entities/testimony_statistics.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// Testimonies: the church's list, approval and report, the member's own.
class TestimonyApi {
public:
    // What an update sends besides the id; what is not given travels as null.
    struct Update {
        std::optional<QString> validatedBy;  // the approver's user id
        std::optional<bool> visibility;
        std::optional<QString> category;
        std::optional<QString> description;
    };

    // user: the person's user id.
    QCoro::Task<Testimony> insert(QString category, QString church, QString description, QString user, bool visibility);
    QCoro::Task<Testimony> update(QString id, Update changes = {});
    QCoro::Task<ListResponse<Testimony>> listByChurchDashboard(QString id, qint64 skip,
                                                              std::optional<bool> visibility = std::nullopt);
    QCoro::Task<ListResponse<Testimony>> listByUser(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Testimony> findById(QString id);
    QCoro::Task<bool> remove(QString id);
    QCoro::Task<TestimonyStatistics> report(QString church, QString startDate, QString endDate);
};

}  // namespace velmar
