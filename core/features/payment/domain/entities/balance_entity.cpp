#include "core/features/payment/domain/entities/balance_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using record::readTruncatedInt;

BalanceEntity BalanceEntity::fromMap(const Json& map) {
    json::requireObject(map, "balance");
    return {readTruncatedInt(map, {"waitingFunds"}).value_or(0), readTruncatedInt(map, {"transferred"}).value_or(0),
            readTruncatedInt(map, {"available"}).value_or(0)};
}

Json BalanceEntity::toMap() const {
    return Json{{"waitingFunds", waitingFunds}, {"transferred", transferred}, {"available", available}};
}

QString BalanceEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
