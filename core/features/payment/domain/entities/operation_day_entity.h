#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

namespace velmar {

// The service's summary of one day of the payment account; amounts in cents.
struct OperationDayEntity {
    QString day;
    qint64 income = 0;
    qint64 outcome = 0;  // money that left, as a positive amount
    qint64 fee = 0;
    qint64 dailyBalance = 0;
    qint64 balanceInAccount = 0;

    static OperationDayEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const OperationDayEntity&) const = default;
};
size_t qHash(const OperationDayEntity& r, size_t seed = 0);

}  // namespace velmar
