/*
 * Fetches one charge by sending the church's id as "id" and the charge's own id as "charge".
 */
#include "core/features/apis/payment_api.h"

#include "core/features/payment/data/repositories/payment_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ChargeEntity> PaymentApi::getChargeById(QString charge, QString id) {
    return apis::run(makeRemoteGetCharge(Json{{"id", json::write(id)}, {"charge", json::write(charge)}}));
}

}  // namespace velmar
