#include "core/features/payment/domain/entities/operation_payment_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

namespace {
std::optional<qint64> readI(const Json& map, json::Keys keys) { return record::readTruncatedInt(map, keys); }
std::optional<QString> readT(const Json& map, json::Keys keys) { return json::readOptText(map, keys); }
QString readCreated(const Json& map) { return json::readText(map, {"createdAt", "_createdAt", "_createdDate"}); }
Json write(const std::optional<MovementObject>& m) { return m ? m->toMap() : Json(nullptr); }
}  // namespace

// I an integer, T a text, C the creation time; the keys each field is read from.
#define VELMAR_MOVEMENT_FIELDS(F) \
    F(I, fee, "fee") F(I, anticipationFee, "anticipationFee") F(I, fraudCoverageFee, "fraudCoverageFee") \
    F(T, recipientId, "recipientId") F(T, originatorModel, "originatorModel") \
    F(T, originatorModelId, "originatorModelId") F(T, paymentDate, "paymentDate ", "paymentDate") \
    F(T, paymentMethod, "paymentMethod") F(T, accrualAt, "accrualAt") \
    F(T, liquidationArrangementId, "liquidationArrangementId") F(T, object, "object") F(T, id, "id", "_id") \
    F(T, description, "description") F(T, status, "status") F(I, amount, "amount") F(C, createdAt) \
    F(T, type, "type") F(T, chargeId, "chargeId") F(T, gatewayId, "gatewayId")

#define VELMAR_READ_I(f, ...) r.f = readI(map, {__VA_ARGS__});
#define VELMAR_READ_T(f, ...) r.f = readT(map, {__VA_ARGS__});
#define VELMAR_READ_C(f, ...) r.f = readCreated(map);

MovementObject MovementObject::fromMap(const Json& map) {
    json::requireObject(map, "movementObject");
    MovementObject r;
#define F(kind, f, ...) VELMAR_READ_##kind(f, __VA_ARGS__)
    VELMAR_MOVEMENT_FIELDS(F)
#undef F
    return r;
}

Json MovementObject::toMap() const {
    Json map = Json::object();
#define F(kind, f, ...) map[#f] = write(f);
    VELMAR_MOVEMENT_FIELDS(F)
#undef F
    return map;
}

QString MovementObject::toString() const {
    record::TextForm t("MovementObject");
#define F(kind, f, ...) t.add(#f, f);
    VELMAR_MOVEMENT_FIELDS(F)
#undef F
    return t.done();
}

size_t qHash(const MovementObject& r, size_t seed) {
    record::Hasher h(seed);
#define F(kind, f, ...) h.add(r.f);
    VELMAR_MOVEMENT_FIELDS(F)
#undef F
    return h.done();
}
#undef VELMAR_MOVEMENT_FIELDS

OperationPaymentEntity OperationPaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "operation");
    OperationPaymentEntity r;
    r.id = readI(map, {"id"}).value_or(0);
    r.status = json::readText(map, {"status"});
    r.balanceAmount = readI(map, {"balanceAmount"});
    r.balanceOldAmount = readI(map, {"balanceOldAmount"});
    r.type = json::readText(map, {"type"});
    r.amount = readI(map, {"amount"});
    r.fee = readI(map, {"fee"});
    r.createdAt = readCreated(map);
    if (const Json* movement = json::find(map, {"movementObject"})) r.movementObject = MovementObject::fromMap(*movement);
    return r;
}

Json OperationPaymentEntity::toMap() const {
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
