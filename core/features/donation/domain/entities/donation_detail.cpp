/*
 * Reads a donation made to a church from JSON, writes it back and renders it as readable text. The
 * saved option, church and user may arrive whole, as a bare id or not at all; snapshotOf first
 * brings them to one object shape, which the option keeps as it is and Church and User parse.
 * Amounts stay JSON numbers in the record, and the amount is turned into an integer only for
 * display.
 */
#include "core/features/donation/domain/entities/donation_detail.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

namespace detail_donation_detail {
// A snapshot: an object whole, a text as {"id": text}, absence or null as {}.
Json snapshotOf(const Json& map, const char* key) {
    const Json* value = find(map, {key});
    if (!value) return Json::object();
    if (value->is_object()) return *value;
    if (value->is_string()) return Json{{"id", *value}};
    // Another kind, such as a number or an array, is refused. The call has to throw, since no
    // return follows it.
    throw_wrong_kind({key});
}
// Keeps absence apart from zero: none means no number was found. A number comes back as the same
// JSON value, so 1000 and 1000.0 keep their kinds, and a text such as "1000" is refused rather
// than parsed.
std::optional<Json> readNumber(const Json& map, const char* key) {
    const Json* value = find(map, {key});
    if (!value) return std::nullopt;
    if (!value->is_number()) throw_wrong_kind({key});
    return *value;
}
}  // namespace detail_donation_detail

using namespace detail_donation_detail;

DonationDetail DonationDetail::fromMap(const Json& map) {
    requireObject(map, "message");
    DonationDetail d;
    d.paymentStatus = readText(map, {"paymentStatus"});
    d.paymentMethod = readText(map, {"paymentMethod"});
    d.paymentType = readText(map, {"paymentType"});
    d.observation = readOptText(map, {"observation"});
    d.donation = readText(map, {"donation"});
    d.donationSaved = record::FreeMap{snapshotOf(map, "donationSaved")};
    d.church = readText(map, {"church"});
    // The raw value can't go straight to the entity reader, as it may be a text. Through
    // snapshotOf, a bare "c1" reaches it as {"id": "c1"} and a missing church as {}; userSaved
    // below works the same way.
    d.churchSaved = Church::fromMap(snapshotOf(map, "churchSaved"));
    d.user = readText(map, {"user"});
    d.userSaved = User::fromMap(snapshotOf(map, "userSaved"));
    // A missing amount counts as 0, whereas the two fees below stay none, so a fee that never came
    // can be told from a fee of 0.
    d.amount = readNumber(map, "amount").value_or(Json(0));
    d.feePercentage = readNumber(map, "feePercentage");
    d.feeAmount = readNumber(map, "feeAmount");
    d.orderId = readOptText(map, {"orderId"});
    d.orderCode = readOptText(map, {"orderCode"});
    d.chargeId = readOptText(map, {"chargeId"});
    d.lastTransactionId = readOptText(map, {"lastTransactionId"});
    d.customerId = readOptText(map, {"customerId"});
    d.currency = readOptText(map, {"currency"});
    d.closed = readBool(map, {"closed"});
    d.extra = record::FreeMap::read(map, "extra").value_or(record::FreeMap{});
    d.lastTransaction = record::FreeMap::read(map, "lastTransaction");
    d.id = readOptText(map, {"id", "_id"});
    d.owner = readText(map, {"owner", "_owner"});
    d.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    d.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return d;
}

Json DonationDetail::toMap() const {
    // Every key is put in the map whether or not its field holds a value, so the set of keys
    // doesn't vary from record to record.
    return Json{{"paymentStatus", write(paymentStatus)},
                {"paymentMethod", write(paymentMethod)},
                {"paymentType", write(paymentType)},
                {"observation", write(observation)},
                {"donation", write(donation)},
                {"donationSaved", donationSaved.value},
                {"church", write(church)},
                {"churchSaved", churchSaved.toMap()},
                {"user", write(user)},
                {"userSaved", userSaved.toMap()},
                {"amount", amount},
                {"feePercentage", write(feePercentage)},
                {"feeAmount", write(feeAmount)},
                {"orderId", write(orderId)},
                {"orderCode", write(orderCode)},
                {"chargeId", write(chargeId)},
                {"lastTransactionId", write(lastTransactionId)},
                {"customerId", write(customerId)},
                {"currency", write(currency)},
                {"closed", closed},
                {"extra", extra.value},
                {"lastTransaction", write(lastTransaction)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString DonationDetail::toJson() const { return toQString(toMap().dump()); }

// The amount is judged by its JSON kind, not its value: 1000 reaches the formatter as an integer,
// while 1000.0 is held as a float and is passed on as an empty QVariant.
QString DonationDetail::toReadableString() const {
    // A whole number of cents; a fraction is not money the formatter reads.
    const QVariant cents = amount.is_number_integer() ? QVariant(amount.get<qint64>()) : QVariant();
    return record::ReadableLine()
        .always(QStringLiteral("Valor: \t") + QzFormat::toRealCurrency(cents, false, true))
        .add(QStringLiteral("Tipo: "), paymentType).add(QStringLiteral("Método: "), paymentMethod)
        .add(QStringLiteral("Status: "), paymentStatus).date(QStringLiteral("Data: \t"), createdAt)
        .add(QStringLiteral("Obs: "), observation).add(QStringLiteral("Igreja: "), churchSaved.name)
        .add(QStringLiteral("Usuário: "), userSaved.name).done();
}

}  // namespace velmar
