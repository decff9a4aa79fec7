/*
 * Converts one day's account summary between JSON and an OperationDayEntity, with missing amounts
 * read as 0.
 */
#include "core/features/payment/domain/entities/operation_day_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {


OperationDayEntity OperationDayEntity::fromMap(const Json& map) {
    json::requireObject(map, "operationDay");
    OperationDayEntity r;
    r.day = json::readText(map, {"day"});
    // With only "income": 1500 sent, income is 1500 and the other four amounts are 0; toMap then
    // writes those zeros as if they had been sent.
    r.income = record::readTruncatedInt(map, {"income"}).value_or(0);
    r.outcome = record::readTruncatedInt(map, {"outcome"}).value_or(0);
    r.fee = record::readTruncatedInt(map, {"fee"}).value_or(0);
    r.dailyBalance = record::readTruncatedInt(map, {"dailyBalance"}).value_or(0);
    r.balanceInAccount = record::readTruncatedInt(map, {"balanceInAccount"}).value_or(0);
    return r;
}

Json OperationDayEntity::toMap() const {
    // The double braces make an object with one pair, to which the amounts are then added.
    Json map{{"day", json::write(day)}};
    map["income"] = income;
    map["outcome"] = outcome;
    map["fee"] = fee;
    map["dailyBalance"] = dailyBalance;
    map["balanceInAccount"] = balanceInAccount;
    return map;
}

QString OperationDayEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
