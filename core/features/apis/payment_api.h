#pragma once

#include "core/features/payment/domain/entities/charge_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The gateway's charges behind the church account's receivables.
class PaymentApi {
public:
    // `charge` is the charge's id, `id` the church's.
    QCoro::Task<ChargeEntity> getChargeById(QString charge, QString id);
};

}  // namespace velmar
