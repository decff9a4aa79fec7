/*
 * Reads a donation made to a church into typed records, writes it back as JSON and does the cents
 * arithmetic for showing it. The nested option, church, user and last transaction are entities,
 * each written by its own toMap. Money stays a JSON number in the record; wholeCents is the gate
 * from there to an integer for both netCents and toReadableString, and centsText turns the result
 * into text, even when there is no valid amount.
 */
#include "core/features/donationDetail/domain/entities/donation_detail.h"

#include "core/shared/utils/qz_format.h"

#include <cmath>

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

namespace detail_donation_detail {
// Hands the number back as JSON, so an integer or a float keeps its kind until toMap writes it. A
// value of another kind, such as "1000" in quotes, is refused.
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
    d.donationSaved = record::readLinkedOrEmpty<Donation>(map, "donationSaved");
    d.church = readText(map, {"church"});
    d.churchSaved = record::readLinkedOrEmpty<Church>(map, "churchSaved");
    d.user = readText(map, {"user"});
    d.userSaved = record::readLinkedOrEmpty<User>(map, "userSaved");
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
    // Unlike the snapshots above, which fall back to an empty record, a missing transaction stays
    // none, and toMap writes it as null.
    d.lastTransaction = record::readOptNested<TransactionPaymentEntity>(map, "lastTransaction");
    d.id = readOptText(map, {"id", "_id"});
    d.owner = readText(map, {"owner", "_owner"});
    d.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    d.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return d;
}

// The result can differ from the map that fromMap read: a snapshot that came as a bare id is
// written through its entity, and ids and dates go out under one spelling whichever they came
// with.
Json DonationDetail::toMap() const {
    return Json{{"paymentStatus", write(paymentStatus)},
                {"paymentMethod", write(paymentMethod)},
                {"paymentType", write(paymentType)},
                {"observation", write(observation)},
                {"donation", write(donation)},
                {"donationSaved", donationSaved.toMap()},
                {"church", write(church)},
                {"churchSaved", churchSaved.toMap()},
                {"user", write(user)},
                {"userSaved", userSaved.withTokens({}, {}).toMap()},  // never a session in a snapshot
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
                {"lastTransaction", lastTransaction ? lastTransaction->toMap() : Json(nullptr)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString DonationDetail::toJson() const { return toQString(toMap().dump()); }

QString DonationDetail::toReadableString() const {
    return record::ReadableLine()
        .always(QStringLiteral("Valor: \t") + centsText(wholeCents(amount)))
        .add(QStringLiteral("Tipo: "), paymentType).add(QStringLiteral("Método: "), paymentMethod)
        .add(QStringLiteral("Status: "), paymentStatus).date(QStringLiteral("Data: \t"), createdAt)
        .add(QStringLiteral("Obs: "), observation).add(QStringLiteral("Igreja: "), churchSaved.name)
        .add(QStringLiteral("Usuário: "), userSaved.name).done();
}

std::optional<qint64> DonationDetail::netCents() const {
    const std::optional<qint64> gross = wholeCents(amount);
    // A missing fee is handled here because the optional overload of wholeCents would give none
    // for it and so void the net. With amount 10000 and fee 399 the net is 9601, without a fee it
    // is 10000, and a fee of 399.5 gives none.
    const std::optional<qint64> fee = feeAmount ? wholeCents(*feeAmount) : std::optional<qint64>(0);
    if (!gross || !fee) return std::nullopt;
    return *gross - *fee;
}

std::optional<qint64> wholeCents(const Json& value) {
    // A true fraction is no amount here; the range is the one every service number is held to.
    if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>()) return std::nullopt;
    return centsOf(value);
}

// Dereferencing selects the overload above; passing the optional itself would call this one again
// without end.
std::optional<qint64> wholeCents(const std::optional<Json>& value) {
    return value ? wholeCents(*value) : std::nullopt;
}

// No amount is passed on as an empty QVariant, not as 0 cents, so the formatter can use its
// fallback and callers needn't test first.
QString centsText(const std::optional<qint64>& cents) {
    return QzFormat::toRealCurrency(cents ? QVariant(*cents) : QVariant(), false, true);
}

}  // namespace velmar
