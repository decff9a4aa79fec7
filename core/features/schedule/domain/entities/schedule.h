#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A church's recurring programme (a weekly service, a monthly meeting). Days count from Sunday:
// 1 Sunday ... 7 Saturday. A monthly programme has either dayOfMonth or weekOfMonth with
// dayOfWeek; weekOfMonth -1 is the last and -2 the second-to-last such weekday.
struct Schedule {
    QString title;
    QString description;
    std::optional<QString> location;
    std::optional<QString> cover;
    QString startTime;  // "HH:mm"
    QString endTime;    // "HH:mm"
    QString church;
    bool visibility = false;  // published; false is a draft
    std::optional<qint64> dayOfWeek;
    std::optional<qint64> dayOfMonth;
    std::optional<qint64> weekOfMonth;
    QString frequency;  // "daily", "weekly", "biweekly", "monthly"; others are kept as they came
    qint64 interval = 0;
    std::optional<QString> id;  // none until the service stores it
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Schedule fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Schedule",
            record::field("title", &Schedule::title),
            record::field("description", &Schedule::description),
            record::field("location", &Schedule::location),
            record::field("cover", &Schedule::cover),
            record::field("startTime", &Schedule::startTime),
            record::field("endTime", &Schedule::endTime),
            record::field("church", &Schedule::church),
            record::field("visibility", &Schedule::visibility),
            record::field("dayOfWeek", &Schedule::dayOfWeek),
            record::field("dayOfMonth", &Schedule::dayOfMonth),
            record::field("weekOfMonth", &Schedule::weekOfMonth),
            record::field("frequency", &Schedule::frequency),
            record::field("interval", &Schedule::interval),
            record::field("id", &Schedule::id),
            record::field("owner", &Schedule::owner),
            record::field("createdAt", &Schedule::createdAt),
            record::field("updatedAt", &Schedule::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Schedule& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Schedule& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The programme's recurrence as a phrase ("Todo domingo", "Toda penúltima sexta-feira do mês");
// "Frequência não especificada" for what cannot be told.
QString scheduleFrequencyDescription(const Schedule& schedule);
// "domingo" ... "sábado" for 1 ... 7; "" for anything else.
QString scheduleWeekdayName(std::optional<qint64> dayOfWeek);

}  // namespace velmar
