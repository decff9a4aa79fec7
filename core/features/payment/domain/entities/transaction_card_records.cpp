/*
 * Reads and writes the card, the network token and the billing address of a gateway transaction.
 * The seven fields a card and a token have in common go through one pair of templates,
 * readCardHead and cardHeadMap; each type then adds its own fields. Both nest an optional
 * BillingAddress, which has its own fromMap and toMap.
 */
#include "core/features/payment/domain/entities/transaction_card_records.h"

#include "core/features/payment/domain/entities/transaction_reading.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

namespace detail_transaction_card_records {
// The fields a card and its network token both begin with, in the same order.
template <typename Card>
void readCardHead(Card& r, const Json& map) {
    // Read differently from the texts below because two keys are accepted, while readTxText takes
    // one. The templates need no common base class, just members with these names and fitting
    // types.
    r.id = json::readOptText(map, {"id", "_id"});
    r.firstSixDigits = readTxText(map, "firstSixDigits");
    r.lastFourDigits = readTxText(map, "lastFourDigits");
    r.brand = readTxText(map, "brand");
    r.holderName = readTxText(map, "holderName");
    r.expMonth = readTxWhole(map, "expMonth");
    r.expYear = readTxWhole(map, "expYear");
}
template <typename Card>
Json cardHeadMap(const Card& r) {
    // Each inner pair begins with a text, so the braces build a JSON object and not an array. The
    // callers rely on that when they add further keys with map["..."]. The first six digits are
    // written in full here; the masking belongs to the text form.
    return Json{{"id", write(r.id)},
                {"firstSixDigits", write(r.firstSixDigits)},
                {"lastFourDigits", write(r.lastFourDigits)},
                {"brand", write(r.brand)},
                {"holderName", write(r.holderName)},
                {"expMonth", write(r.expMonth)},
                {"expYear", write(r.expYear)}};
}
}  // namespace detail_transaction_card_records

BillingAddress BillingAddress::fromMap(const Json& map) {
    // Has to come before the keyed reads, which expect an object.
    json::requireObject(map, "billingAddress");
    BillingAddress r;
    r.line1 = readTxText(map, "line1");
    r.zipCode = readTxText(map, "zipCode");
    r.city = readTxText(map, "city");
    r.state = readTxText(map, "state");
    r.country = readTxText(map, "country");
    r.street = readTxText(map, "street");
    r.number = readTxText(map, "number");
    r.neighborhood = readTxText(map, "neighborhood");
    return r;
}

Json BillingAddress::toMap() const {
    Json map = Json::object();
    map["line1"] = write(line1);
    map["zipCode"] = write(zipCode);
    map["city"] = write(city);
    map["state"] = write(state);
    map["country"] = write(country);
    map["street"] = write(street);
    map["number"] = write(number);
    map["neighborhood"] = write(neighborhood);
    return map;
}

CreditCard CreditCard::fromMap(const Json& map) {
    json::requireObject(map, "card");
    CreditCard r;
    // Fills the seven shared members in place, leaving the five that are particular to CreditCard
    // for the lines below.
    detail_transaction_card_records::readCardHead(r, map);
    r.status = readTxText(map, "status");
    // The date helpers take no key, as they know it themselves, and they fill plain strings, not
    // optionals.
    r.createdAt = readTxCreatedAt(map);
    r.updatedAt = readTxUpdatedAt(map);
    // Stays empty when the card has no address; otherwise the nested object becomes a
    // BillingAddress.
    r.billingAddress = record::readOptNested<BillingAddress>(map, "billingAddress");
    r.type = readTxText(map, "type");
    return r;
}

Json CreditCard::toMap() const {
    // Starts with seven keys and ends with twelve, the same number as in CreditCard::fieldList.
    Json map = detail_transaction_card_records::cardHeadMap(*this);
    map["status"] = write(status);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["billingAddress"] = write(billingAddress);
    map["type"] = write(type);
    return map;
}

NetworkToken NetworkToken::fromMap(const Json& map) {
    json::requireObject(map, "networkToken");
    NetworkToken r;
    detail_transaction_card_records::readCardHead(r, map);
    // Reads the dates before the status, the reverse of CreditCard, matching the order of the
    // members.
    r.createdAt = readTxCreatedAt(map);
    r.updatedAt = readTxUpdatedAt(map);
    r.status = readTxText(map, "status");
    r.billingAddress = record::readOptNested<BillingAddress>(map, "billingAddress");
    return r;
}

Json NetworkToken::toMap() const {
    // Seven shared keys plus four make eleven; a token has no "type".
    Json map = detail_transaction_card_records::cardHeadMap(*this);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["status"] = write(status);
    map["billingAddress"] = write(billingAddress);
    return map;
}

QString BillingAddress::toJson() const { return json::toQString(toMap().dump()); }
QString CreditCard::toJson() const { return json::toQString(toMap().dump()); }
QString NetworkToken::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
