#include "core/features/payment/domain/entities/withdrawals_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

namespace {
// A text, or a number written as its decimal text; empty when absent.
QString readIdText(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) return {};
    if (value->is_string()) return json::toQString(value->get_ref<const std::string&>());
    if (value->is_number_integer()) return QString::number(value->get<qint64>());
    if (value->is_number_float()) return QString::number(value->get<double>(), 'g', 17);
    json::throw_wrong_kind({key});
}
std::optional<QString> readO(const Json& map, const char* key) { return json::readOptText(map, {key}); }
QString readR(const Json& map, const char* key) { return json::readText(map, {key}); }
std::optional<bool> readB(const Json& map, const char* key) { return json::readOptBool(map, {key}); }
QString readN(const Json& map, const char* key) { return readIdText(map, key); }
QString text(const Json& value) { return json::toQString(value.dump()); }
}  // namespace

// O an optional text, R a text (empty when absent), N an id that may come as a number, B a flag.
#define VELMAR_BANK_ACCOUNT_FIELDS(F) \
    F(O, object) F(N, id) F(R, bankCode) F(R, agencia) F(O, agenciaDv) F(R, conta) F(R, contaDv) F(R, type) \
    F(R, documentType) F(R, documentNumber) F(O, legalName) F(O, pixKey) F(O, dateCreated) F(B, chargeTransferFees)

BankAccountWithdrawalEntity BankAccountWithdrawalEntity::fromMap(const Json& map) {
    json::requireObject(map, "bankAccount");
    BankAccountWithdrawalEntity r;
#define F(kind, f) r.f = read##kind(map, #f);
    VELMAR_BANK_ACCOUNT_FIELDS(F)
#undef F
    return r;
}

Json BankAccountWithdrawalEntity::toMap() const {
    Json map = Json::object();
#define F(kind, f) map[#f] = write(f);
    VELMAR_BANK_ACCOUNT_FIELDS(F)
#undef F
    return map;
}

QString BankAccountWithdrawalEntity::toString() const {
    record::TextForm t("BankAccountWithdrawalEntity");
#define F(kind, f) t.add(#f, f);
    VELMAR_BANK_ACCOUNT_FIELDS(F)
#undef F
    return t.done();
}

size_t qHash(const BankAccountWithdrawalEntity& r, size_t seed) {
    record::Hasher h(seed);
#define F(kind, f) h.add(r.f);
    VELMAR_BANK_ACCOUNT_FIELDS(F)
#undef F
    return h.done();
}
#undef VELMAR_BANK_ACCOUNT_FIELDS

#define VELMAR_WITHDRAWAL_TEXTS(F) \
    F(O, object) F(O, type) F(R, status) F(O, sourceType) F(O, sourceId) F(O, targetType) F(O, targetId) \
    F(O, fundingDate) F(O, fundingEstimatedDate) F(O, transactionId) F(R, dateCreated) F(R, dateUpdated) \
    F(O, bankResponse)

WithdrawalsEntity WithdrawalsEntity::fromMap(const Json& map) {
    json::requireObject(map, "withdrawals");
    WithdrawalsEntity r;
#define F(kind, f) r.f = read##kind(map, #f);
    VELMAR_WITHDRAWAL_TEXTS(F)
#undef F
    const auto metadata = map.find("metadata");
    r.metadata = json::requireObject(metadata == map.end() ? Json(nullptr) : *metadata, "metadata");
    r.id = readIdText(map, "id");
    r.amount = record::readTruncatedInt(map, {"amount"}).value_or(0);
    r.fee = record::readTruncatedInt(map, {"fee"}).value_or(0);
    const auto bank = map.find("bankAccount");
    r.bankAccount = BankAccountWithdrawalEntity::fromMap(bank == map.end() ? Json(nullptr) : *bank);
    return r;
}

Json WithdrawalsEntity::toMap() const {
    Json map = Json::object();
#define F(kind, f) map[#f] = write(f);
    VELMAR_WITHDRAWAL_TEXTS(F)
#undef F
    map["metadata"] = metadata;
    map["id"] = write(id);
    map["amount"] = amount;
    map["fee"] = fee;
    map["bankAccount"] = bankAccount.toMap();
    return map;
}

QString WithdrawalsEntity::toString() const {
    record::TextForm t("WithdrawalsEntity");
#define F(kind, f) t.add(#f, f);
    VELMAR_WITHDRAWAL_TEXTS(F)
#undef F
    return t.add("metadata", text(metadata)).add("id", id).add("amount", amount).add("fee", fee)
        .add("bankAccount", bankAccount.toString()).done();
}

size_t qHash(const WithdrawalsEntity& r, size_t seed) {
    record::Hasher h(seed);
#define F(kind, f) h.add(r.f);
    VELMAR_WITHDRAWAL_TEXTS(F)
#undef F
    return h.add(text(r.metadata)).add(r.id).add(r.amount).add(r.fee).add(r.bankAccount).done();
}
#undef VELMAR_WITHDRAWAL_TEXTS

QString BankAccountWithdrawalEntity::toJson() const { return json::toQString(toMap().dump()); }
QString WithdrawalsEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
