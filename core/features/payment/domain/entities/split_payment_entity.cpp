/*
 * Turns the JSON of a payment split and its recipient into records and back.
 * SplitPaymentEntity::fromMap reads its own fields and then the nested recipient, and toMap calls
 * the recipient's toMap the same way. Each toMap writes its full set of keys, and toJson is that
 * map dumped to text.
 */
#include "core/features/payment/domain/entities/split_payment_entity.h"

#include "core/shared/domain/readers.h"

namespace velmar {

using json::write;


RecipientEntity RecipientEntity::fromMap(const Json& map) {
    // Checked first, so the reads below can count on an object.
    json::requireObject(map, "recipient");
    RecipientEntity r;
    // The id may come under either key, but toMap writes just "id": {"_id": "r1"} goes out with
    // "id": "r1".
    r.id = json::readText(map, {"id", "_id"});
    r.name = json::readText(map, {"name"});
    r.email = json::readText(map, {"email"});
    r.document = json::readText(map, {"document"});
    r.description = json::readOptText(map, {"description"});
    // The text is turned into an enumeration member and is not kept itself.
    r.type = getStatusTypeRecipient(record::readRequiredText(map, "type"));
    r.status = getStatusRecipient(record::readRequiredText(map, "status"));
    r.createdAt = json::readText(map, {"createdAt"});
    r.updatedAt = json::readText(map, {"updatedAt"});
    r.defaultBankAccount = record::FreeMap::read(map, "defaultBankAccount");
    r.transfer = record::FreeMap::read(map, "transfer");
    r.gatewayRecipients = record::FreeMap::read(map, "gatewayRecipients");
    r.metadata = record::FreeMap::read(map, "metadata");
    return r;
}

Json RecipientEntity::toMap() const {
    Json map = Json::object();
    map["id"] = write(id);
    map["name"] = write(name);
    map["email"] = write(email);
    map["document"] = write(document);
    map["description"] = write(description);
    // Writes the name of the member, so an unknown text that was read comes back out as the
    // fallback member's name.
    map["type"] = write(memberName(type));
    map["status"] = write(memberName(status));
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["defaultBankAccount"] = write(defaultBankAccount);
    map["transfer"] = write(transfer);
    map["gatewayRecipients"] = write(gatewayRecipients);
    map["metadata"] = write(metadata);
    return map;
}

SplitPaymentEntity SplitPaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "split");
    SplitPaymentEntity r;
    r.id = json::readText(map, {"id", "_id"});
    r.type = json::readText(map, {"type"});
    r.gatewayId = json::readText(map, {"gatewayId"});
    r.amount = json::readTruncatedInt(map, {"amount"});
    r.recipient = record::readNested<RecipientEntity>(map, "recipient");
    const std::optional<record::FreeMap> options = record::FreeMap::read(map, "options");
    // An absent map is an error here, unlike the recipient's four maps, which may stay empty. The
    // call must not return, because the next line dereferences the optional.
    if (!options) json::throw_wrong_kind({"options"});
    r.options = *options;
    return r;
}

Json SplitPaymentEntity::toMap() const {
    Json map = Json::object();
    map["id"] = write(id);
    map["type"] = write(type);
    map["gatewayId"] = write(gatewayId);
    map["amount"] = write(amount);
    map["recipient"] = recipient.toMap();
    // options is no optional, so its stored JSON goes in directly.
    map["options"] = options.value;
    return map;
}

QString RecipientEntity::toJson() const { return json::toQString(toMap().dump()); }
QString SplitPaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
