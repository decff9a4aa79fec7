/*
 * Converts balance operations, and the gateway movement nested in them, between JSON and their
 * record types. OperationPaymentEntity::fromMap reads its own fields and passes the nested object
 * to MovementObject::fromMap. Both use the same small readers, so integers, optional texts and
 * creation times are treated alike at both levels. Writing uses one fixed key per field, whichever
 * key the value was read from.
 */
#include "core/features/payment/domain/entities/operation_payment_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

namespace {
std::optional<qint64> readI(const Json& map, json::Keys keys) { return record::readTruncatedInt(map, keys); }
std::optional<QString> readT(const Json& map, json::Keys keys) { return json::readOptText(map, keys); }
// Three keys are accepted for the creation time, and both toMap methods write it as "createdAt",
// which is among them.
QString readCreated(const Json& map) { return json::readText(map, {"createdAt", "_createdAt", "_createdDate"}); }
}  // namespace

// I an integer, T a text, C the creation time; the keys each field is read from.


MovementObject MovementObject::fromMap(const Json& map) {
    json::requireObject(map, "movementObject");
    MovementObject r;
    // The integers of a movement have no fallback, so a fee that was not sent stays empty and is
    // not mistaken for a fee of 0.
    r.fee = readI(map, {"fee"});
    r.anticipationFee = readI(map, {"anticipationFee"});
    r.fraudCoverageFee = readI(map, {"fraudCoverageFee"});
    r.recipientId = readT(map, {"recipientId"});
    r.originatorModel = readT(map, {"originatorModel"});
    r.originatorModelId = readT(map, {"originatorModelId"});
    // The blank inside the first key is deliberate matching of the input and must not be trimmed.
    // toMap writes the key without the blank, which the second entry reads back.
    r.paymentDate = readT(map, {"paymentDate ", "paymentDate"});
    r.paymentMethod = readT(map, {"paymentMethod"});
    r.accrualAt = readT(map, {"accrualAt"});
    r.liquidationArrangementId = readT(map, {"liquidationArrangementId"});
    r.object = readT(map, {"object"});
    r.id = readT(map, {"id", "_id"});
    r.description = readT(map, {"description"});
    r.status = readT(map, {"status"});
    r.amount = readI(map, {"amount"});
    r.createdAt = readCreated(map);
    r.type = readT(map, {"type"});
    r.chargeId = readT(map, {"chargeId"});
    r.gatewayId = readT(map, {"gatewayId"});
    return r;
}

Json MovementObject::toMap() const {
    // Each key is assigned even when its member is empty, so the set of keys does not depend on
    // what was sent.
    Json map = Json::object();
    map["fee"] = write(fee);
    map["anticipationFee"] = write(anticipationFee);
    map["fraudCoverageFee"] = write(fraudCoverageFee);
    map["recipientId"] = write(recipientId);
    map["originatorModel"] = write(originatorModel);
    map["originatorModelId"] = write(originatorModelId);
    map["paymentDate"] = write(paymentDate);
    map["paymentMethod"] = write(paymentMethod);
    map["accrualAt"] = write(accrualAt);
    map["liquidationArrangementId"] = write(liquidationArrangementId);
    map["object"] = write(object);
    map["id"] = write(id);
    map["description"] = write(description);
    map["status"] = write(status);
    map["amount"] = write(amount);
    map["createdAt"] = write(createdAt);
    map["type"] = write(type);
    map["chargeId"] = write(chargeId);
    map["gatewayId"] = write(gatewayId);
    return map;
}

OperationPaymentEntity OperationPaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "operation");
    OperationPaymentEntity r;
    // Only "id" is read here, without the "_id" that a movement accepts. A missing id becomes 0,
    // so 0 does not identify an operation.
    r.id = readI(map, {"id"}).value_or(0);
    r.status = json::readText(map, {"status"});
    r.balanceAmount = readI(map, {"balanceAmount"});
    r.balanceOldAmount = readI(map, {"balanceOldAmount"});
    r.type = json::readText(map, {"type"});
    r.amount = readI(map, {"amount"});
    r.fee = readI(map, {"fee"});
    r.createdAt = readCreated(map);
    // Without the key the member stays empty. With it, the movement's own object check applies,
    // and nothing here turns a failed check into an empty member.
    if (const Json* movement = json::find(map, {"movementObject"})) r.movementObject = MovementObject::fromMap(*movement);
    return r;
}

Json OperationPaymentEntity::toMap() const {
    // A braced list whose entries are all pairs starting with a text becomes a JSON object, not an
    // array. An entry of another shape would change that.
    return Json{{"id", id},
                {"status", write(status)},
                {"balanceAmount", write(balanceAmount)},
                {"balanceOldAmount", write(balanceOldAmount)},
                {"type", write(type)},
                {"amount", write(amount)},
                {"fee", write(fee)},
                {"createdAt", write(createdAt)},
                {"movementObject", write(movementObject)}};
}

QString MovementObject::toJson() const { return json::toQString(toMap().dump()); }
QString OperationPaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
