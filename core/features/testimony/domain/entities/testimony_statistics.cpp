/*
 * Converts the testimony report between JSON and its records. TestimonyStatistics::fromMap reads
 * the totals itself and leaves the two nested objects to CategoryPeriodData and PeriodData. Each
 * toMap writes the same keys its fromMap reads, so the two must change together.
 */
#include "core/features/testimony/domain/entities/testimony_statistics.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

CategoryPeriodData CategoryPeriodData::fromMap(const Json& map) {
    json::requireObject(map, "message");
    CategoryPeriodData r;
    r.periods = json::readTextList(map, {"periods"});
    // readCountMap wants an object and a key, but the callback gets one month's bare value, so
    // that value is wrapped under a temporary "data" key. For "2025-10" holding {"family": 3}, it
    // reads from {"data": {"family": 3}}. When the optional map is none, an empty one takes its
    // place.
    r.data = record::readOptOrderedMap<record::CountMap>(map, "data", [](const Json& v) { return record::readCountMap(Json{{"data", v}}, "data"); }).value_or(record::OrderedMap<record::CountMap>{});
    return r;
}

Json CategoryPeriodData::toMap() const {
    return Json{{"periods", json::write(periods)},
                {"data", json::write(data)}};
}

PeriodData PeriodData::fromMap(const Json& map) {
    json::requireObject(map, "message");
    PeriodData r;
    r.start = json::readText(map, {"start"});
    r.end = json::readText(map, {"end"});
    return r;
}

Json PeriodData::toMap() const {
    return Json{{"start", json::write(start)},
                {"end", json::write(end)}};
}

TestimonyStatistics TestimonyStatistics::fromMap(const Json& map) {
    json::requireObject(map, "message");
    TestimonyStatistics r;
    r.total = record::readStrictInt(map, "total");
    r.validated = record::readStrictInt(map, "validated");
    r.notValidated = record::readStrictInt(map, "notValidated");
    r.byCategory = record::readCountMap(map, "byCategory");
    // Both nested parts are plain members rather than optionals, so callers need no presence check
    // before using them.
    r.byCategoryAndPeriod = record::readNestedOrEmpty<CategoryPeriodData>(map, "byCategoryAndPeriod");
    r.period = record::readNestedOrEmpty<PeriodData>(map, "period");
    r.lastUpdate = json::readText(map, {"lastUpdate"});
    return r;
}

Json TestimonyStatistics::toMap() const {
    return Json{{"total", json::write(total)},
                {"validated", json::write(validated)},
                {"notValidated", json::write(notValidated)},
                {"byCategory", json::write(byCategory)},
                {"byCategoryAndPeriod", json::write(byCategoryAndPeriod)},
                {"period", json::write(period)},
                {"lastUpdate", json::write(lastUpdate)}};
}

}  // namespace velmar
