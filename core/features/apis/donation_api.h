#pragma once

#include "core/features/donation/domain/entities/donation.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's donation options.
class DonationApi {
public:
    // visibility: published only (true), unpublished only (false), every option (none: "null").
    QCoro::Task<ListResponse<Donation>> listDashboard(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    // church: the church's id; cover: "" without one.
    QCoro::Task<Donation> insert(QString church, QString cover, QString description, QStringList paymentMethods,
                                 QString title, bool visibility);
    QCoro::Task<Donation> update(Donation donation);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
