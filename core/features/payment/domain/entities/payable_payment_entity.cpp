#include "core/features/payment/domain/entities/payable_payment_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

// Every field in the service's order: I an integer, T a text, C the creation time.
#define VELMAR_PAYABLE_FIELDS(F) \
    F(I, payableId) F(T, status) F(I, amount) F(I, fee) F(I, anticipationFee) F(I, fraudCoverageFee) \
    F(I, gatewayTransactionId) F(T, chargeId) F(T, recipientId) F(T, paymentDate) F(T, paymentType) \
    F(T, paymentMethod) F(T, accrualDate) F(C, createdAt) F(T, liquidationArrangementId) F(I, installment) \
    F(I, transactionId) F(T, description) F(T, splitRuleId) F(T, bulkAnticipationId) F(T, anticipationId) \
    F(T, originatorModel) F(T, originatorModelId) F(T, originalPaymentDate) F(T, objectType)

namespace {
std::optional<qint64> readI(const Json& map, const char* key) { return record::readTruncatedInt(map, {key}); }
std::optional<QString> readT(const Json& map, const char* key) { return json::readOptText(map, {key}); }
QString readC(const Json& map, const char*) { return json::readText(map, {"createdAt", "_createdAt", "_createdDate"}); }
}  // namespace

PayablePaymentEntity PayablePaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "payable");
    PayablePaymentEntity r;
#define F(kind, f) r.f = read##kind(map, #f);
    VELMAR_PAYABLE_FIELDS(F)
#undef F
    return r;
}

Json PayablePaymentEntity::toMap() const {
    Json map = Json::object();
#define F(kind, f) map[#f] = write(f);
    VELMAR_PAYABLE_FIELDS(F)
#undef F
    return map;
}

QString PayablePaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

QString PayablePaymentEntity::toString() const {
    record::TextForm t("PayablePaymentEntity");
#define F(kind, f) t.add(#f, f);
    VELMAR_PAYABLE_FIELDS(F)
#undef F
    return t.done();
}

size_t qHash(const PayablePaymentEntity& r, size_t seed) {
    record::Hasher h(seed);
#define F(kind, f) h.add(r.f);
    VELMAR_PAYABLE_FIELDS(F)
#undef F
    return h.done();
}
#undef VELMAR_PAYABLE_FIELDS

}  // namespace velmar
