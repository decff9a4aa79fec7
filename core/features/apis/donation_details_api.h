#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The donations made: those a church received, a member's own, one by id, and the church's
// statistics.
class DonationDetailsApi {
public:
    QCoro::Task<ListResponse<DonationDetail>> listByChurch(QString id, qint64 skip);
    QCoro::Task<ListResponse<DonationDetail>> listByUser(qint64 skip, QString userId);
    QCoro::Task<DonationDetail> find(QString id);
    QCoro::Task<StatisticsDonationChurch> statistics(QString church);
};

}  // namespace velmar
