/*
 * Converts balances between JSON and the struct, using the same three keys in both directions.
 */
#include "core/features/payment/domain/entities/balance_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

BalanceEntity BalanceEntity::fromMap(const Json& map) {
    json::requireObject(map, "balance");
    // Values fill the fields by position, so keep the declaration order: all are qint64, and a
    // swap would still compile. A reader without a result gives 0.
    return {record::readTruncatedInt(map, {"waitingFunds"}).value_or(0), record::readTruncatedInt(map, {"transferred"}).value_or(0),
            record::readTruncatedInt(map, {"available"}).value_or(0)};
}

Json BalanceEntity::toMap() const {
    return Json{{"waitingFunds", waitingFunds}, {"transferred", transferred}, {"available", available}};
}

QString BalanceEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
