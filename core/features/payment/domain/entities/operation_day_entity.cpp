#include "core/features/payment/domain/entities/operation_day_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

#define VELMAR_DAY_AMOUNTS(X) X(income) X(outcome) X(fee) X(dailyBalance) X(balanceInAccount)

OperationDayEntity OperationDayEntity::fromMap(const Json& map) {
    json::requireObject(map, "operationDay");
    OperationDayEntity r;
    r.day = json::readText(map, {"day"});
#define X(f) r.f = record::readTruncatedInt(map, {#f}).value_or(0);
    VELMAR_DAY_AMOUNTS(X)
#undef X
    return r;
}

Json OperationDayEntity::toMap() const {
    Json map{{"day", json::write(day)}};
#define X(f) map[#f] = f;
    VELMAR_DAY_AMOUNTS(X)
#undef X
    return map;
}

QString OperationDayEntity::toJson() const { return json::toQString(toMap().dump()); }

QString OperationDayEntity::toString() const {
    record::TextForm t("OperationDayEntity");
    t.add("day", day);
#define X(f) t.add(#f, f);
    VELMAR_DAY_AMOUNTS(X)
#undef X
    return t.done();
}

size_t qHash(const OperationDayEntity& r, size_t seed) {
    record::Hasher h(seed);
    h.add(r.day);
#define X(f) h.add(r.f);
    VELMAR_DAY_AMOUNTS(X)
#undef X
    return h.done();
}
#undef VELMAR_DAY_AMOUNTS

}  // namespace velmar
