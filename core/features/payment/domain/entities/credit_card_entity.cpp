/*
 * Converts a saved card between JSON and a CreditCardEntity. Reading accepts camelCase and
 * snake_case spellings for many fields, while writing uses one spelling, so a card read in either
 * form comes out in the same shape. Two local helpers cover the values whose kind needs a stricter
 * check: nested objects and the expiry numbers.
 */
#include "core/features/payment/domain/entities/credit_card_entity.h"

#include "core/shared/domain/record_readers.h"

namespace velmar {

namespace detail_credit_card_entity {
// An object under the first of the keys that holds one; another kind fails the read.
std::optional<record::FreeMap> readCardMap(const Json& map, json::Keys keys) {
    const Json* found = json::find(map, keys);
    // A missing object is a normal case and gives an empty optional; only a value of the wrong
    // kind goes on to the throw below.
    if (!found) return std::nullopt;
    if (!found->is_object()) json::throw_wrong_kind(keys);
    return record::FreeMap{*found};
}
// A number or a text as its text form; a boolean, an object or a list fails the read.
QString readCardDigits(const Json& map, json::Keys keys) {
    const Json* found = json::find(map, keys);
    // The null test comes first because the key may be absent. A boolean is refused before the
    // conversion, so true cannot end up as an expiry text.
    if (found && found->is_boolean()) json::throw_wrong_kind(keys);
    // An absent month or year gives an empty text and does not fail the read here.
    return record::readAnyAsText(map, keys).value_or(QString());
}
}  // namespace detail_credit_card_entity

CreditCardEntity CreditCardEntity::fromMap(const Json& map) {
    using detail_credit_card_entity::readCardDigits;
    using detail_credit_card_entity::readCardMap;
    json::requireObject(map, "creditCard");
    CreditCardEntity r;
    r.id = json::readText(map, {"id", "_id"});
    r.lastFourDigits = json::readText(map, {"lastFourDigits", "last_four_digits"});
    r.firstSixDigits = json::readText(map, {"firstSixDigits", "first_six_digits"});
    r.brand = json::readText(map, {"brand"});
    r.holderName = json::readText(map, {"holderName", "holder_name"});
    r.holderDocument = json::readText(map, {"holderDocument", "holder_document"});
    r.expMonth = readCardDigits(map, {"expMonth", "exp_month"});
    r.expYear = readCardDigits(map, {"expYear", "exp_year"});
    r.status = json::readText(map, {"status"});
    r.type = json::readText(map, {"type"});
    r.createdAt = json::readText(map, {"createdAt", "created_at"});
    // toMap writes this under "updateAt", the first key listed here, so a written card can be read
    // again.
    r.updateAt = json::readText(map, {"updateAt", "updated_at"});
    r.deletedAt = json::readOptText(map, {"deletedAt", "deleted_at"});
    r.billingAddress = readCardMap(map, {"billingAddress", "billing_address"});
    r.customer = readCardMap(map, {"customer"});
    // Only the camelCase key is read here, so a "private_label" in the input is ignored.
    r.privateLabel = json::readOptBool(map, {"privateLabel"});
    r.metadata = readCardMap(map, {"metadata"});
    return r;
}

Json CreditCardEntity::toMap() const {
    using json::write;
    Json map = Json::object();
    map["id"] = write(id);
    map["lastFourDigits"] = write(lastFourDigits);
    map["firstSixDigits"] = write(firstSixDigits);
    map["brand"] = write(brand);
    map["holderName"] = write(holderName);
    map["holderDocument"] = write(holderDocument);
    map["expMonth"] = write(expMonth);
    map["expYear"] = write(expYear);
    map["status"] = write(status);
    map["type"] = write(type);
    map["createdAt"] = write(createdAt);
    map["updateAt"] = write(updateAt);
    map["deletedAt"] = write(deletedAt);
    // The free-form objects use the record version of write; the using declaration above brings in
    // only the json one.
    map["billingAddress"] = record::write(billingAddress);
    map["customer"] = record::write(customer);
    map["privateLabel"] = write(privateLabel);
    map["metadata"] = record::write(metadata);
    return map;
}

QString CreditCardEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
