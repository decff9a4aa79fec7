/*
 * Converts the prayer report between JSON and its three records. The report's fromMap hands
 * "summary" to the totals record and each entry of "timeline" to the month record. All figures are
 * taken as the service sends them; nothing is added up or compared here.
 */
#include "core/features/prayer/domain/entities/report_prayer_entity.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

ReportPrayerSummaryEntity ReportPrayerSummaryEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    ReportPrayerSummaryEntity r;
    // A count sent as 7.9 is stored as 7.
    r.totalPrayers = json::readTruncatedInt(map, {"totalPrayers"});
    r.totalPrayed = json::readTruncatedInt(map, {"totalPrayed"});
    // Read on its own and not derived from the other two totals, so the three need not add up.
    r.totalNotPrayed = json::readTruncatedInt(map, {"totalNotPrayed"});
    r.uniqueUsers = json::readTruncatedInt(map, {"uniqueUsers"});
    return r;
}

Json ReportPrayerSummaryEntity::toMap() const {
    return Json{{"totalPrayers", json::write(totalPrayers)},
                {"totalPrayed", json::write(totalPrayed)},
                {"totalNotPrayed", json::write(totalNotPrayed)},
                {"uniqueUsers", json::write(uniqueUsers)}};
}

ReportPrayerTimelineEntity ReportPrayerTimelineEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    ReportPrayerTimelineEntity r;
    // The month stays text and is not parsed as a date.
    r.month = json::readText(map, {"month"});
    r.total = json::readTruncatedInt(map, {"total"});
    r.prayed = json::readTruncatedInt(map, {"prayed"});
    r.notPrayed = json::readTruncatedInt(map, {"notPrayed"});
    return r;
}

Json ReportPrayerTimelineEntity::toMap() const {
    return Json{{"month", json::write(month)},
                {"total", json::write(total)},
                {"prayed", json::write(prayed)},
                {"notPrayed", json::write(notPrayed)}};
}

ReportPrayerEntity ReportPrayerEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    ReportPrayerEntity r;
    r.summary = record::readNested<ReportPrayerSummaryEntity>(map, "summary");
    // Uses the required-list reader, so a report can't be read without its timeline; a period
    // without data needs an empty list.
    r.timeline = record::readRequiredList<ReportPrayerTimelineEntity>(map, "timeline");
    return r;
}

Json ReportPrayerEntity::toMap() const {
    return Json{{"summary", json::write(summary)},
                {"timeline", json::write(timeline)}};
}

}  // namespace velmar
