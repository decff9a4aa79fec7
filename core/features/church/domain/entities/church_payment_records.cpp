/*
 * Converts a church's payment records between JSON objects and typed structs. On the way in, each
 * fromMap calls requireObject with the record's own name before it reads a key; on the way out,
 * toMap lists the keys again and toJson dumps that map as text. The key names are spelled out
 * separately in each direction and once more in the header's fieldList, so a new field has to be
 * added in all of these places.
 */
#include "core/features/church/domain/entities/church_payment_records.h"

#include "core/shared/domain/record_readers.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

DefaultBankAccount DefaultBankAccount::fromMap(const Json& map) {
    requireObject(map, "defaultBankAccount");
    DefaultBankAccount r;
    r.branchNumber = readText(map, {"branchNumber"});
    r.bank = readText(map, {"bank"});
    r.accountNumber = readText(map, {"accountNumber"});
    r.holderDocument = readText(map, {"holderDocument"});
    // The identifier is accepted under two keys, but toMap writes it only as "id", so a record
    // read with "_id" does not go back out under that name.
    r.id = readText(map, {"id", "_id"});
    r.holderType = readText(map, {"holderType"});
    r.accountCheckDigit = readText(map, {"accountCheckDigit"});
    r.status = readText(map, {"status"});
    r.holderName = readText(map, {"holderName"});
    r.createdAt = readText(map, {"createdAt"});
    r.updatedAt = readText(map, {"updatedAt"});
    r.type = readText(map, {"type"});
    return r;
}

Json DefaultBankAccount::toMap() const {
    return Json{
                {"branchNumber", write(branchNumber)},
                {"bank", write(bank)},
                {"accountNumber", write(accountNumber)},
                {"holderDocument", write(holderDocument)},
                {"id", write(id)},
                {"holderType", write(holderType)},
                {"accountCheckDigit", write(accountCheckDigit)},
                {"status", write(status)},
                {"holderName", write(holderName)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"type", write(type)}};
}

KycDetails KycDetails::fromMap(const Json& map) {
    requireObject(map, "kycDetails");
    // The braces fill the members by position, in the order the struct declares them. Swapping
    // status and statusReason there would still compile and would put each text in the wrong
    // member.
    return {readText(map, {"status"}), readText(map, {"statusReason"}), readOptText(map, {"base64"}),
            readOptText(map, {"url"}), readOptText(map, {"expirationDate"})};
}

Json KycDetails::toMap() const {
    return Json{{"status", write(status)}, {"statusReason", write(statusReason)}, {"base64", write(base64)},
                {"url", write(url)}, {"expirationDate", write(expirationDate)}};
}

TransferSettings TransferSettings::fromMap(const Json& map) {
    requireObject(map, "transferSettings");
    // With no usable day the reader's empty result becomes 0, and toMap then writes that 0 as a
    // number.
    return {readBool(map, {"transferEnabled"}), readText(map, {"transferInterval"}),
            record::readTruncatedInt(map, {"transferDay"}).value_or(0)};
}

Json TransferSettings::toMap() const {
    return Json{{"transferEnabled", transferEnabled}, {"transferInterval", write(transferInterval)},
                {"transferDay", transferDay}};
}

AutomaticAnticipationSettings AutomaticAnticipationSettings::fromMap(const Json& map) {
    requireObject(map, "automaticAnticipationSettings");
    // Both volumePercentage and delay are turned into text from whatever value came, but they
    // differ when nothing is found: the first falls back to an empty string, the second stays
    // without a value.
    return {readBool(map, {"enabled"}), readText(map, {"type"}), record::readAnyAsText(map, {"volumePercentage"}).value_or(QString()),
            record::readAnyAsText(map, {"delay"})};
}

Json AutomaticAnticipationSettings::toMap() const {
    return Json{{"enabled", enabled}, {"type", write(type)}, {"volumePercentage", write(volumePercentage)},
                {"delay", write(delay)}};
}

QString DefaultBankAccount::toJson() const { return toQString(toMap().dump()); }
QString KycDetails::toJson() const { return toQString(toMap().dump()); }
QString TransferSettings::toJson() const { return toQString(toMap().dump()); }
QString AutomaticAnticipationSettings::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
