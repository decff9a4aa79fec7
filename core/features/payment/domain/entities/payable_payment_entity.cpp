/*
 * Converts one receivable between JSON and a PayablePaymentEntity. fromMap checks for an object
 * and then reads each field through one of three local readers, picked by the field's kind. Apart
 * from the creation time, a field has exactly one key, and toMap writes it under that same key. No
 * amount is given a fallback on the way, so absent values stay absent in the record.
 */
#include "core/features/payment/domain/entities/payable_payment_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

// Every field in the service's order: I an integer, T a text, C the creation time.

namespace {
// Wraps the single key in a key list, since the shared readers take several alternatives.
std::optional<qint64> readI(const Json& map, const char* key) { return record::readTruncatedInt(map, {key}); }
std::optional<QString> readT(const Json& map, const char* key) { return json::readOptText(map, {key}); }
// The second parameter is unnamed and unused: the keys are the three listed here, whatever the
// caller passes. It gives the reader the same call shape as the two above.
QString readC(const Json& map, const char*) { return json::readText(map, {"createdAt", "_createdAt", "_createdDate"}); }
}  // namespace

PayablePaymentEntity PayablePaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "payable");
    PayablePaymentEntity r;
    r.payableId = readI(map, "payableId");
    r.status = readT(map, "status");
    // Unlike a charge or a payment, a receivable without an amount is not read as 0, so code that
    // sums receivables has to decide what an empty amount counts for.
    r.amount = readI(map, "amount");
    r.fee = readI(map, "fee");
    r.anticipationFee = readI(map, "anticipationFee");
    r.fraudCoverageFee = readI(map, "fraudCoverageFee");
    r.gatewayTransactionId = readI(map, "gatewayTransactionId");
    r.chargeId = readT(map, "chargeId");
    r.recipientId = readT(map, "recipientId");
    r.paymentDate = readT(map, "paymentDate");
    r.paymentType = readT(map, "paymentType");
    r.paymentMethod = readT(map, "paymentMethod");
    r.accrualDate = readT(map, "accrualDate");
    // The key passed here has no effect on the lookup; to accept another spelling, change readC.
    r.createdAt = readC(map, "createdAt");
    r.liquidationArrangementId = readT(map, "liquidationArrangementId");
    r.installment = readI(map, "installment");
    r.transactionId = readI(map, "transactionId");
    r.description = readT(map, "description");
    r.splitRuleId = readT(map, "splitRuleId");
    r.bulkAnticipationId = readT(map, "bulkAnticipationId");
    r.anticipationId = readT(map, "anticipationId");
    r.originatorModel = readT(map, "originatorModel");
    r.originatorModelId = readT(map, "originatorModelId");
    r.originalPaymentDate = readT(map, "originalPaymentDate");
    r.objectType = readT(map, "objectType");
    return r;
}

Json PayablePaymentEntity::toMap() const {
    // Starting from an explicit object matters for the kind of the result; a default Json would be
    // null until the first key is assigned. Each key below is then assigned whether or not its
    // member holds a value.
    Json map = Json::object();
    map["payableId"] = write(payableId);
    map["status"] = write(status);
    map["amount"] = write(amount);
    map["fee"] = write(fee);
    map["anticipationFee"] = write(anticipationFee);
    map["fraudCoverageFee"] = write(fraudCoverageFee);
    map["gatewayTransactionId"] = write(gatewayTransactionId);
    map["chargeId"] = write(chargeId);
    map["recipientId"] = write(recipientId);
    map["paymentDate"] = write(paymentDate);
    map["paymentType"] = write(paymentType);
    map["paymentMethod"] = write(paymentMethod);
    map["accrualDate"] = write(accrualDate);
    // A time that was read from "_createdAt" or "_createdDate" is written under this key, so the
    // original spelling is not kept.
    map["createdAt"] = write(createdAt);
    map["liquidationArrangementId"] = write(liquidationArrangementId);
    map["installment"] = write(installment);
    map["transactionId"] = write(transactionId);
    map["description"] = write(description);
    map["splitRuleId"] = write(splitRuleId);
    map["bulkAnticipationId"] = write(bulkAnticipationId);
    map["anticipationId"] = write(anticipationId);
    map["originatorModel"] = write(originatorModel);
    map["originatorModelId"] = write(originatorModelId);
    map["originalPaymentDate"] = write(originalPaymentDate);
    map["objectType"] = write(objectType);
    return map;
}

QString PayablePaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
