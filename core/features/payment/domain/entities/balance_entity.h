/*
 * Holds the payment balances as a plain value that can be read from JSON, written back, printed,
 * compared and hashed.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

namespace velmar {

// The three balances of the church's payment account, in cents.
struct BalanceEntity {
    qint64 waitingFunds = 0;
    qint64 transferred = 0;
    qint64 available = 0;

    static BalanceEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Pairs each name with its member pointer. A new balance needs an entry here and also in
    // fromMap and toMap, which spell out their keys separately.
    static auto fieldList() {
        return record::fieldsOf(
            "BalanceEntity",
            record::field("waitingFunds", &BalanceEntity::waitingFunds),
            record::field("transferred", &BalanceEntity::transferred),
            record::field("available", &BalanceEntity::available));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BalanceEntity& other) const { return record::equal(*this, other); }
};
// Sits in the type's namespace so that Qt finds it by argument-dependent lookup when BalanceEntity
// is a QHash or QSet key.
inline size_t qHash(const BalanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
