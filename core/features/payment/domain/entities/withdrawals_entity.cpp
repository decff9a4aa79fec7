/*
 * Turns withdrawal records from gateway JSON into typed structs and back into JSON text. Reading
 * starts in WithdrawalsEntity::fromMap, which checks the kind of the outer value, reads the flat
 * fields through the short readers and then hands the nested bank account to
 * BankAccountWithdrawalEntity::fromMap. Writing mirrors this: toMap builds the object, with the
 * nested account written by its own toMap, and toJson dumps the result. The key names are spelled
 * out in both directions, so a renamed key has to change in both.
 */
#include "core/features/payment/domain/entities/withdrawals_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

namespace {
// A text, or a number written as its decimal text; empty when absent.
QString readIdText(const Json& map, const char* key) {
    // The id is kept as text whichever kind arrives: "123" and 123 both end as "123". Floats use
    // 17 significant digits, enough to tell any two doubles apart, so 12.5 gives "12.5". A kind
    // that fits no branch, such as a boolean, ends in throw_wrong_kind, which must not return
    // because no value follows it.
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
}  // namespace

// O an optional text, R a text (empty when absent), N an id that may come as a number, B a flag.

BankAccountWithdrawalEntity BankAccountWithdrawalEntity::fromMap(const Json& map) {
    // The kind check comes first, so the field readers below can rely on having an object.
    json::requireObject(map, "bankAccount");
    BankAccountWithdrawalEntity r;
    r.object = readO(map, "object");
    r.id = readN(map, "id");
    r.bankCode = readR(map, "bankCode");
    r.agencia = readR(map, "agencia");
    r.agenciaDv = readO(map, "agenciaDv");
    r.conta = readR(map, "conta");
    r.contaDv = readR(map, "contaDv");
    r.type = readR(map, "type");
    r.documentType = readR(map, "documentType");
    r.documentNumber = readR(map, "documentNumber");
    r.legalName = readO(map, "legalName");
    r.pixKey = readO(map, "pixKey");
    r.dateCreated = readO(map, "dateCreated");
    r.chargeTransferFees = readB(map, "chargeTransferFees");
    return r;
}

Json BankAccountWithdrawalEntity::toMap() const {
    // The same fourteen keys are assigned whether or not the optional fields hold a value. An id
    // that came as a number goes out from its text form, since the original kind is not kept.
    Json map = Json::object();
    map["object"] = write(object);
    map["id"] = write(id);
    map["bankCode"] = write(bankCode);
    map["agencia"] = write(agencia);
    map["agenciaDv"] = write(agenciaDv);
    map["conta"] = write(conta);
    map["contaDv"] = write(contaDv);
    map["type"] = write(type);
    map["documentType"] = write(documentType);
    map["documentNumber"] = write(documentNumber);
    map["legalName"] = write(legalName);
    map["pixKey"] = write(pixKey);
    map["dateCreated"] = write(dateCreated);
    map["chargeTransferFees"] = write(chargeTransferFees);
    return map;
}


WithdrawalsEntity WithdrawalsEntity::fromMap(const Json& map) {
    json::requireObject(map, "withdrawals");
    WithdrawalsEntity r;
    r.object = readO(map, "object");
    r.type = readO(map, "type");
    r.status = readR(map, "status");
    r.sourceType = readO(map, "sourceType");
    r.sourceId = readO(map, "sourceId");
    r.targetType = readO(map, "targetType");
    r.targetId = readO(map, "targetId");
    r.fundingDate = readO(map, "fundingDate");
    r.fundingEstimatedDate = readO(map, "fundingEstimatedDate");
    r.transactionId = readO(map, "transactionId");
    r.dateCreated = readR(map, "dateCreated");
    r.dateUpdated = readR(map, "dateUpdated");
    r.bankResponse = readO(map, "bankResponse");
    // A missing key is passed on as JSON null, so absent metadata and an explicit null take the
    // same path through requireObject.
    const auto metadata = map.find("metadata");
    r.metadata = record::FreeMap{json::requireObject(metadata == map.end() ? Json(nullptr) : *metadata, "metadata")};
    r.id = readIdText(map, "id");
    // A reading without a value becomes 0, here and for the fee, so afterwards a missing amount
    // cannot be told from a real zero.
    r.amount = record::readTruncatedInt(map, {"amount"}).value_or(0);
    r.fee = record::readTruncatedInt(map, {"fee"}).value_or(0);
    const auto bank = map.find("bankAccount");
    // The account goes through its own kind check under the name "bankAccount"; a missing key
    // again stands in as null.
    r.bankAccount = BankAccountWithdrawalEntity::fromMap(bank == map.end() ? Json(nullptr) : *bank);
    return r;
}

Json WithdrawalsEntity::toMap() const {
    Json map = Json::object();
    map["object"] = write(object);
    map["type"] = write(type);
    map["status"] = write(status);
    map["sourceType"] = write(sourceType);
    map["sourceId"] = write(sourceId);
    map["targetType"] = write(targetType);
    map["targetId"] = write(targetId);
    map["fundingDate"] = write(fundingDate);
    map["fundingEstimatedDate"] = write(fundingEstimatedDate);
    map["transactionId"] = write(transactionId);
    map["dateCreated"] = write(dateCreated);
    map["dateUpdated"] = write(dateUpdated);
    map["bankResponse"] = write(bankResponse);
    map["metadata"] = metadata.value;
    map["id"] = write(id);
    map["amount"] = amount;
    map["fee"] = fee;
    // Nested as an object rather than as the text from toJson, which would put a quoted string
    // inside the document.
    map["bankAccount"] = bankAccount.toMap();
    return map;
}

// dump() without an indent gives compact JSON on one line.
QString BankAccountWithdrawalEntity::toJson() const { return json::toQString(toMap().dump()); }
QString WithdrawalsEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
