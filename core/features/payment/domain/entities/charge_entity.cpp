/*
 * Converts a gateway charge between its JSON object and a ChargeEntity. fromMap checks the kind of
 * the value, then fills a default record field by field. toMap assigns one key per member, each of
 * them a key that fromMap also reads, and toJson dumps that object as text.
 */
#include "core/features/payment/domain/entities/charge_entity.h"

#include "core/features/payment/domain/entities/transaction_reading.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

ChargeEntity ChargeEntity::fromMap(const Json& map) {
    json::requireObject(map, "charge");
    ChargeEntity r;
    // A charge that came in with "_id" leaves with "id", the one key toMap writes for it.
    r.id = json::readText(map, {"id", "_id"});
    r.code = readTxText(map, "code");
    r.gatewayId = readTxText(map, "gatewayId");
    r.paymentMethod = json::readText(map, {"paymentMethod"});
    r.status = json::readText(map, {"status"});
    r.currency = readTxText(map, "currency");
    r.dueAt = readTxText(map, "dueAt");
    r.paidAt = readTxText(map, "paidAt");
    r.createdAt = json::readText(map, {"createdAt"});
    r.updatedAt = json::readText(map, {"updatedAt"});
    r.recurrenceCycle = readTxText(map, "recurrenceCycle");
    // A missing amount becomes 0 and is later written as 0. paidAmount has no such fallback, so an
    // absent paid amount stays distinct from a paid amount of 0.
    r.amount = readTxWhole(map, "amount").value_or(0);
    r.paidAmount = readTxWhole(map, "paidAmount");
    r.lastTransaction = record::readNested<TransactionPaymentEntity>(map, "lastTransaction");
    r.invoice = record::FreeMap::read(map, "invoice");
    r.customer = record::FreeMap::read(map, "customer");
    r.metadata = record::FreeMap::read(map, "metadata");
    return r;
}

Json ChargeEntity::toMap() const {
    Json map = Json::object();
    map["id"] = write(id);
    map["code"] = write(code);
    map["gatewayId"] = write(gatewayId);
    map["paymentMethod"] = write(paymentMethod);
    map["status"] = write(status);
    map["currency"] = write(currency);
    map["dueAt"] = write(dueAt);
    map["paidAt"] = write(paidAt);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["recurrenceCycle"] = write(recurrenceCycle);
    map["amount"] = write(amount);
    map["paidAmount"] = write(paidAmount);
    // The member is a plain value and not an optional, so this key is written for each charge,
    // even a default-built one.
    map["lastTransaction"] = lastTransaction.toMap();
    map["invoice"] = write(invoice);
    map["customer"] = write(customer);
    map["metadata"] = write(metadata);
    return map;
}

QString ChargeEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
