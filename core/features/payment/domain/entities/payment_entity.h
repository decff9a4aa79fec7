/*
 * Holds one payment order as a plain value that can be read from JSON, written back, compared,
 * hashed and printed. fromMap builds a record, and toMap and toJson turn it into JSON again.
 * toString, operator== and qHash contain no field logic of their own: they pass the record to the
 * generic helpers in record, and fieldList pairs each key with its member for such generic code.
 * No method changes an existing record, since fromMap is static and the others are const.
 */
#pragma once

#include "core/features/payment/domain/entities/transaction_payment_entity.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One payment order of the church's account with its last transaction (which must be there).
struct PaymentEntity {
    // These can tell an absent text from a present but empty one, so test them before
    // dereferencing.
    std::optional<QString> title, type, status, paymentMethod, chargeId, customerId, currency;
    QString createdAt, updatedAt;
    std::optional<QString> orderId;
    QString id;
    std::optional<QString> owner;
    // Not optional: a 0 here looks the same whether it was set or left at the default.
    qint64 amount = 0;
    // Held by value, so its full definition has to be included above.
    TransactionPaymentEntity lastTransaction;
    std::optional<QString> statementDescriptor, subscriptionId, closedAt, instructions, dueAt;
    std::optional<record::FreeMap> fine, interest;

    static PaymentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Keep this list in step with the members above. The return type is deduced, so the body must
    // stay visible to every caller.
    static auto fieldList() {
        return record::fieldsOf(
            "PaymentEntity",
            record::field("title", &PaymentEntity::title),
            record::field("type", &PaymentEntity::type),
            record::field("status", &PaymentEntity::status),
            record::field("paymentMethod", &PaymentEntity::paymentMethod),
            record::field("chargeId", &PaymentEntity::chargeId),
            record::field("customerId", &PaymentEntity::customerId),
            record::field("currency", &PaymentEntity::currency),
            record::field("createdAt", &PaymentEntity::createdAt),
            record::field("updatedAt", &PaymentEntity::updatedAt),
            record::field("orderId", &PaymentEntity::orderId),
            record::field("id", &PaymentEntity::id),
            record::field("owner", &PaymentEntity::owner),
            record::field("amount", &PaymentEntity::amount),
            record::field("lastTransaction", &PaymentEntity::lastTransaction),
            record::field("statementDescriptor", &PaymentEntity::statementDescriptor),
            record::field("subscriptionId", &PaymentEntity::subscriptionId),
            record::field("closedAt", &PaymentEntity::closedAt),
            record::field("instructions", &PaymentEntity::instructions),
            record::field("dueAt", &PaymentEntity::dueAt),
            record::field("fine", &PaymentEntity::fine),
            record::field("interest", &PaymentEntity::interest));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PaymentEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const PaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Lets a QVariant carry the record. The macro has to stand outside the namespace and needs the
// complete type, hence its place at the end.
Q_DECLARE_METATYPE(velmar::PaymentEntity)
