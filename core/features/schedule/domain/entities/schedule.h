#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A recurring schedule of a church (a weekly service, a monthly meeting).
struct Schedule {
    QString id;
    std::optional<QString> church;
    QString title;
    std::optional<QString> description;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> frequency;   // "daily", "weekly", "monthly", "yearly"
    std::optional<qint64> interval;     // every n frequency units
    std::optional<qint64> dayOfWeek;    // 0 or 7 Sunday, 1 Monday ... 6 Saturday
    std::optional<qint64> dayOfMonth;
    std::optional<qint64> weekOfMonth;
    std::optional<QString> location;
    std::optional<QString> cover;
    std::optional<bool> visibility;

    static Schedule fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Schedule",
            record::field("id", &Schedule::id),
            record::field("church", &Schedule::church),
            record::field("title", &Schedule::title),
            record::field("description", &Schedule::description),
            record::field("startTime", &Schedule::startTime),
            record::field("endTime", &Schedule::endTime),
            record::field("frequency", &Schedule::frequency),
            record::field("interval", &Schedule::interval),
            record::field("dayOfWeek", &Schedule::dayOfWeek),
            record::field("dayOfMonth", &Schedule::dayOfMonth),
            record::field("weekOfMonth", &Schedule::weekOfMonth),
            record::field("location", &Schedule::location),
            record::field("cover", &Schedule::cover),
            record::field("visibility", &Schedule::visibility));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Schedule& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Schedule& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
