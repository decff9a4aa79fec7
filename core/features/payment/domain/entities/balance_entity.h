#pragma once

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
    QString toString() const;
    bool operator==(const BalanceEntity&) const = default;
};
size_t qHash(const BalanceEntity& r, size_t seed = 0);

}  // namespace velmar
