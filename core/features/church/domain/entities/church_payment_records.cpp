#include "core/features/church/domain/entities/church_payment_records.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

namespace {
// A scalar of any kind as its text form (the number 50 becomes "50"); none when absent.
std::optional<QString> anyAsText(const Json& map, const char* key) {
    const Json* value = find(map, {key});
    if (!value) return std::nullopt;
    if (value->is_string()) return toQString(value->get<std::string>());
    if (value->is_number_integer()) return QString::number(value->get<qint64>());
    if (value->is_number_float()) return QString::number(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    throw_wrong_kind({key});
}
}  // namespace

#define VELMAR_BANK_FIELDS(X) \
    X(branchNumber) X(bank) X(accountNumber) X(holderDocument) X(id) X(holderType) X(accountCheckDigit) \
    X(status) X(holderName) X(createdAt) X(updatedAt) X(type)

DefaultBankAccount DefaultBankAccount::fromMap(const Json& map) {
    requireObject(map, "defaultBankAccount");
    DefaultBankAccount r;
#define X(f) r.f = readText(map, {#f});
    VELMAR_BANK_FIELDS(X)
#undef X
    r.id = readText(map, {"id", "_id"});
    return r;
}

Json DefaultBankAccount::toMap() const {
    Json map = Json::object();
#define X(f) map[#f] = write(f);
    VELMAR_BANK_FIELDS(X)
#undef X
    return map;
}

QString DefaultBankAccount::toString() const {
    record::TextForm t("DefaultBankAccount");
#define X(f) t.add(#f, f);
    VELMAR_BANK_FIELDS(X)
#undef X
    return t.done();
}

size_t qHash(const DefaultBankAccount& r, size_t seed) {
    record::Hasher h(seed);
#define X(f) h.add(r.f);
    VELMAR_BANK_FIELDS(X)
#undef X
    return h.done();
}
#undef VELMAR_BANK_FIELDS

KycDetails KycDetails::fromMap(const Json& map) {
    requireObject(map, "kycDetails");
    return {readText(map, {"status"}), readText(map, {"statusReason"}), readOptText(map, {"base64"}),
            readOptText(map, {"url"}), readOptText(map, {"expirationDate"})};
}

Json KycDetails::toMap() const {
    return Json{{"status", write(status)}, {"statusReason", write(statusReason)}, {"base64", write(base64)},
                {"url", write(url)}, {"expirationDate", write(expirationDate)}};
}

QString KycDetails::toString() const {
    return record::TextForm("KycDetails").add("status", status).add("statusReason", statusReason)
        .add("base64", base64).add("url", url).add("expirationDate", expirationDate).done();
}

size_t qHash(const KycDetails& r, size_t seed) {
    return record::Hasher(seed).add(r.status).add(r.statusReason).add(r.base64).add(r.url).add(r.expirationDate).done();
}

TransferSettings TransferSettings::fromMap(const Json& map) {
    requireObject(map, "transferSettings");
    return {readBool(map, {"transferEnabled"}), readText(map, {"transferInterval"}),
            record::readTruncatedInt(map, {"transferDay"}).value_or(0)};
}

Json TransferSettings::toMap() const {
    return Json{{"transferEnabled", transferEnabled}, {"transferInterval", write(transferInterval)},
                {"transferDay", transferDay}};
}

QString TransferSettings::toString() const {
    return record::TextForm("TransferSettings").add("transferEnabled", transferEnabled)
        .add("transferInterval", transferInterval).add("transferDay", transferDay).done();
}

size_t qHash(const TransferSettings& r, size_t seed) {
    return record::Hasher(seed).add(r.transferEnabled).add(r.transferInterval).add(r.transferDay).done();
}

AutomaticAnticipationSettings AutomaticAnticipationSettings::fromMap(const Json& map) {
    requireObject(map, "automaticAnticipationSettings");
    return {readBool(map, {"enabled"}), readText(map, {"type"}), anyAsText(map, "volumePercentage").value_or(QString()),
            anyAsText(map, "delay")};
}

Json AutomaticAnticipationSettings::toMap() const {
    return Json{{"enabled", enabled}, {"type", write(type)}, {"volumePercentage", write(volumePercentage)},
                {"delay", write(delay)}};
}

QString AutomaticAnticipationSettings::toString() const {
    return record::TextForm("AutomaticAnticipationSettings").add("enabled", enabled).add("type", type)
        .add("volumePercentage", volumePercentage).add("delay", delay).done();
}

size_t qHash(const AutomaticAnticipationSettings& r, size_t seed) {
    return record::Hasher(seed).add(r.enabled).add(r.type).add(r.volumePercentage).add(r.delay).done();
}

QString DefaultBankAccount::toJson() const { return toQString(toMap().dump()); }
QString KycDetails::toJson() const { return toQString(toMap().dump()); }
QString TransferSettings::toJson() const { return toQString(toMap().dump()); }
QString AutomaticAnticipationSettings::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
