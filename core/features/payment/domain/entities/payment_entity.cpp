/*
 * Converts a payment between JSON and a PaymentEntity. Most texts go through the readers shared
 * with the other transaction records, the last transaction is read as a nested record, and fine
 * and interest are kept as free-form objects. toMap writes one key per field, and toJson dumps the
 * result.
 */
#include "core/features/payment/domain/entities/payment_entity.h"

#include "core/features/payment/domain/entities/transaction_reading.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

PaymentEntity PaymentEntity::fromMap(const Json& map) {
    json::requireObject(map, "payment");
    PaymentEntity r;
    r.title = readTxText(map, "title");
    r.type = readTxText(map, "type");
    r.status = readTxText(map, "status");
    r.paymentMethod = readTxText(map, "paymentMethod");
    r.chargeId = readTxText(map, "chargeId");
    r.customerId = readTxText(map, "customerId");
    r.currency = readTxText(map, "currency");
    // Both time readers take only the map, so the accepted keys are chosen inside them.
    // ChargeEntity instead reads its times with json::readText and a single key each.
    r.createdAt = readTxCreatedAt(map);
    r.updatedAt = readTxUpdatedAt(map);
    r.orderId = readTxText(map, "orderId");
    r.id = json::readText(map, {"id", "_id"});
    r.owner = readTxText(map, "owner");
    // A payment sent without an amount becomes 0, and toMap writes that 0, so the difference is
    // lost after reading.
    r.amount = readTxWhole(map, "amount").value_or(0);
    r.lastTransaction = record::readNested<TransactionPaymentEntity>(map, "lastTransaction");
    r.statementDescriptor = readTxText(map, "statementDescriptor");
    r.subscriptionId = readTxText(map, "subscriptionId");
    r.closedAt = readTxText(map, "closedAt");
    r.instructions = readTxText(map, "instructions");
    r.dueAt = readTxText(map, "dueAt");
    r.fine = record::FreeMap::read(map, "fine");
    r.interest = record::FreeMap::read(map, "interest");
    return r;
}

Json PaymentEntity::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["type"] = write(type);
    map["status"] = write(status);
    map["paymentMethod"] = write(paymentMethod);
    map["chargeId"] = write(chargeId);
    map["customerId"] = write(customerId);
    map["currency"] = write(currency);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["orderId"] = write(orderId);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["amount"] = write(amount);
    // Written through the nested record's own toMap, so a change to that record's keys also
    // changes the payment's output.
    map["lastTransaction"] = lastTransaction.toMap();
    map["statementDescriptor"] = write(statementDescriptor);
    map["subscriptionId"] = write(subscriptionId);
    map["closedAt"] = write(closedAt);
    map["instructions"] = write(instructions);
    map["dueAt"] = write(dueAt);
    map["fine"] = write(fine);
    map["interest"] = write(interest);
    return map;
}

QString PaymentEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
