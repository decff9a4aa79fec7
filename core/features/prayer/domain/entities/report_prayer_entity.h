/*
 * Defines the prayer report as plain value records: one set of totals and a list of months. Each
 * record can be read from JSON, written back, printed, compared and hashed. The report record
 * contains the other two, and reading or writing it goes through theirs. The records hold no link
 * to the service and do not check their figures against each other.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/report_values.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// The prayer report. Counts read any number, cut toward zero.

// The totals of the period.
struct ReportPrayerSummaryEntity {
    // The zero defaults matter: without them a record created outside fromMap would hold
    // indeterminate counts.
    qint64 totalPrayers = 0;
    qint64 totalPrayed = 0;
    qint64 totalNotPrayed = 0;
    qint64 uniqueUsers = 0;

    static ReportPrayerSummaryEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Pairs each member with the key it has in JSON. A new count needs an entry here besides those
    // in fromMap and toMap.
    static auto fieldList() {
        return record::fieldsOf("ReportPrayerSummaryEntity",
                                record::field("totalPrayers", &ReportPrayerSummaryEntity::totalPrayers),
                                record::field("totalPrayed", &ReportPrayerSummaryEntity::totalPrayed),
                                record::field("totalNotPrayed", &ReportPrayerSummaryEntity::totalNotPrayed),
                                record::field("uniqueUsers", &ReportPrayerSummaryEntity::uniqueUsers));
    }
    QString toString() const { return record::textOf(*this); }
    // Takes the whole record, so two summaries that differ in one count are meant to be unequal.
    bool operator==(const ReportPrayerSummaryEntity& other) const { return record::equal(*this, other); }
};
// Sits in the record's own namespace so that Qt's hash containers find it by argument-dependent
// lookup, and is inline because several sources may include this header.
inline size_t qHash(const ReportPrayerSummaryEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One month of the period; `month` is printed as the service writes it.
struct ReportPrayerTimelineEntity {
    // Since this is the service's own text, sorting by it need not give calendar order.
    QString month;
    qint64 total = 0;
    qint64 prayed = 0;
    qint64 notPrayed = 0;

    static ReportPrayerTimelineEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The names must match the keys used by fromMap and toMap, such as "notPrayed".
    static auto fieldList() {
        return record::fieldsOf("ReportPrayerTimelineEntity",
                                record::field("month", &ReportPrayerTimelineEntity::month),
                                record::field("total", &ReportPrayerTimelineEntity::total),
                                record::field("prayed", &ReportPrayerTimelineEntity::prayed),
                                record::field("notPrayed", &ReportPrayerTimelineEntity::notPrayed));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportPrayerTimelineEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const ReportPrayerTimelineEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The church's prayer report for a period; both parts must be there.
struct ReportPrayerEntity {
    ReportPrayerSummaryEntity summary;
    // Nothing here sorts the list or fills in months that the service leaves out.
    QList<ReportPrayerTimelineEntity> timeline;  // one entry per month, in the service's order

    static ReportPrayerEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Lists the two parts as whole records; their own fields are listed by their own fieldList.
    static auto fieldList() {
        return record::fieldsOf("ReportPrayerEntity",
                                record::field("summary", &ReportPrayerEntity::summary),
                                record::field("timeline", &ReportPrayerEntity::timeline));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ReportPrayerEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const ReportPrayerEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
