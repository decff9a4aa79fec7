/*
 * Holds the testimony report: overall totals, counts per category, counts per month and category,
 * and the bounds of the period. TestimonyStatistics owns the other two records by value, so
 * copying it copies the whole report. Each record names its fields in fieldList, which the shared
 * record helpers use for text, equality and hashing.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/report_values.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// The testimony report. Its integers are strict: 3.0 is refused like a text.

// Counts per month and category.
struct CategoryPeriodData {
    // Kept apart from the keys of data, and fromMap does not compare the two. A month listed here
    // may have no entry there, so a lookup must allow for a miss.
    QStringList periods;  // month keys ("2025-10"), in the order sent
    record::OrderedMap<record::CountMap> data;  // month key -> (category name -> testimonies)

    static CategoryPeriodData fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // A new field belongs here as well as in fromMap and toMap; left out of this list, it would
    // not count in comparisons.
    static auto fieldList() {
        return record::fieldsOf("CategoryPeriodData",
                                record::field("periods", &CategoryPeriodData::periods),
                                record::field("data", &CategoryPeriodData::data));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CategoryPeriodData& other) const { return record::equal(*this, other); }
};
// Stands in the record's own namespace so that Qt's hash containers find it by argument-dependent
// lookup. It must agree with operator==: equal records need equal hashes.
inline size_t qHash(const CategoryPeriodData& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The bounds of a report, as the service sends them.
struct PeriodData {
    // Both bounds stay as text, with no date parsing and no check that start comes before end.
    QString start;
    QString end;

    static PeriodData fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("PeriodData",
                                record::field("start", &PeriodData::start),
                                record::field("end", &PeriodData::end));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PeriodData& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const PeriodData& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A church's testimony figures over a period.
struct TestimonyStatistics {
    qint64 total = 0;
    // Read separately from total; nothing here enforces that validated and notValidated add up to
    // it.
    qint64 validated = 0;
    qint64 notValidated = 0;
    record::CountMap byCategory;  // category name -> testimonies, in the order received
    CategoryPeriodData byCategoryAndPeriod;
    PeriodData period;
    QString lastUpdate;

    static TestimonyStatistics fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The names match the JSON keys used by fromMap and toMap, so a renamed field has to change in
    // all three.
    static auto fieldList() {
        return record::fieldsOf("TestimonyStatistics",
                                record::field("total", &TestimonyStatistics::total),
                                record::field("validated", &TestimonyStatistics::validated),
                                record::field("notValidated", &TestimonyStatistics::notValidated),
                                record::field("byCategory", &TestimonyStatistics::byCategory),
                                record::field("byCategoryAndPeriod", &TestimonyStatistics::byCategoryAndPeriod),
                                record::field("period", &TestimonyStatistics::period),
                                record::field("lastUpdate", &TestimonyStatistics::lastUpdate));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const TestimonyStatistics& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const TestimonyStatistics& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
