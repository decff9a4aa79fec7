/*
 * Declares the value type for one day's totals and balances, with JSON conversion and generic
 * record support. The figures are kept as read; no method here computes a balance from the other
 * amounts.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

namespace velmar {

// The service's summary of one day of the payment account; amounts in cents.
struct OperationDayEntity {
    QString day;
    qint64 income = 0;
    // The sign differs from OperationPaymentEntity::amount, which is negative for money leaving,
    // so the two cannot be added up without a change of sign.
    qint64 outcome = 0;  // money that left, as a positive amount
    qint64 fee = 0;
    qint64 dailyBalance = 0;
    qint64 balanceInAccount = 0;

    static OperationDayEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Lists the members for the record helpers; a new amount belongs here as well as in fromMap
    // and toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "OperationDayEntity",
            record::field("day", &OperationDayEntity::day),
            record::field("income", &OperationDayEntity::income),
            record::field("outcome", &OperationDayEntity::outcome),
            record::field("fee", &OperationDayEntity::fee),
            record::field("dailyBalance", &OperationDayEntity::dailyBalance),
            record::field("balanceInAccount", &OperationDayEntity::balanceInAccount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const OperationDayEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const OperationDayEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
