/*
 * Declares the value type for a gateway charge, with its conversions to and from JSON and its
 * generic record support. Data enters through fromMap and leaves through toMap or toJson. Text
 * form, equality and hash are handed to the record helpers, to which fieldList describes the
 * members.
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

// A gateway charge of the church's account with its last transaction (which must be there).
// Money in whole cents.
struct ChargeEntity {
    QString id;
    // An empty optional means the charge has no such value, which an empty text in the plain
    // QString members cannot express.
    std::optional<QString> code, gatewayId;
    QString paymentMethod, status;
    std::optional<QString> currency, dueAt, paidAt;
    QString createdAt, updatedAt;
    std::optional<QString> recurrenceCycle;
    qint64 amount = 0;
    std::optional<qint64> paidAmount;
    TransactionPaymentEntity lastTransaction;
    std::optional<record::FreeMap> invoice, customer, metadata;

    static ChargeEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Pairs a name with each member. The compiler does not tie this list to fromMap and toMap, so
    // a new field has to be added in all three places.
    static auto fieldList() {
        return record::fieldsOf(
            "ChargeEntity",
            record::field("id", &ChargeEntity::id),
            record::field("code", &ChargeEntity::code),
            record::field("gatewayId", &ChargeEntity::gatewayId),
            record::field("paymentMethod", &ChargeEntity::paymentMethod),
            record::field("status", &ChargeEntity::status),
            record::field("currency", &ChargeEntity::currency),
            record::field("dueAt", &ChargeEntity::dueAt),
            record::field("paidAt", &ChargeEntity::paidAt),
            record::field("createdAt", &ChargeEntity::createdAt),
            record::field("updatedAt", &ChargeEntity::updatedAt),
            record::field("recurrenceCycle", &ChargeEntity::recurrenceCycle),
            record::field("amount", &ChargeEntity::amount),
            record::field("paidAmount", &ChargeEntity::paidAmount),
            record::field("lastTransaction", &ChargeEntity::lastTransaction),
            record::field("invoice", &ChargeEntity::invoice),
            record::field("customer", &ChargeEntity::customer),
            record::field("metadata", &ChargeEntity::metadata));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ChargeEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const ChargeEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
// Has to stand outside the namespace, after the complete type and with the qualified name; it lets
// a charge travel in a QVariant.
Q_DECLARE_METATYPE(velmar::ChargeEntity)
