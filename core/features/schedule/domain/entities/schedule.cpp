/*
 * Converts a programme between JSON and the record, and words its recurrence in Portuguese. The
 * phrase is chosen by frequency first; the day members are looked at only where that frequency
 * uses them. The weekday name and the ordinal are small helpers that the phrase is put together
 * from.
 */
#include "core/features/schedule/domain/entities/schedule.h"

#include <array>

namespace velmar {

using json::write;

Schedule Schedule::fromMap(const Json& map) {
    json::requireObject(map, "schedule");
    Schedule r;
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.location = json::readOptText(map, {"location"});
    r.cover = json::readOptText(map, {"cover"});
    r.startTime = json::readText(map, {"startTime"});
    r.endTime = json::readText(map, {"endTime"});
    r.church = json::readText(map, {"church"});
    r.visibility = json::readBool(map, {"visibility"});
    // These three land in optionals, as which of them is set decides the phrase of a monthly
    // programme. The interval below is a plain number and cannot be unset.
    r.dayOfWeek = record::readTruncatedInt(map, {"dayOfWeek"});
    r.dayOfMonth = record::readTruncatedInt(map, {"dayOfMonth"});
    r.weekOfMonth = record::readTruncatedInt(map, {"weekOfMonth"});
    r.frequency = json::readText(map, {"frequency"});
    r.interval = json::readTruncatedInt(map, {"interval"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    // Lists the spellings accepted for one value. toMap writes just the first, so a record read
    // with "_createdDate" goes out with "createdAt".
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Schedule::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["location"] = write(location);
    map["cover"] = write(cover);
    map["startTime"] = write(startTime);
    map["endTime"] = write(endTime);
    map["church"] = write(church);
    map["visibility"] = write(visibility);
    map["dayOfWeek"] = write(dayOfWeek);
    map["dayOfMonth"] = write(dayOfMonth);
    map["weekOfMonth"] = write(weekOfMonth);
    map["frequency"] = write(frequency);
    map["interval"] = write(interval);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Schedule::toJson() const { return json::toQString(toMap().dump()); }

// Days count from 1, the array from 0: 1 gives names[0], "domingo", and 7 gives names[6],
// "sábado".
QString scheduleWeekdayName(std::optional<qint64> dayOfWeek) {
    static const std::array<const char*, 7> names{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                                  "quinta-feira", "sexta-feira",   "sábado"};
    // The unset test comes first because the other two dereference the optional. The range test
    // keeps the index inside the array: 0 and 8 both give an empty string.
    if (!dayOfWeek || *dayOfWeek < 1 || *dayOfWeek > 7) return {};
    return QString::fromUtf8(names[size_t(*dayOfWeek - 1)]);
}

namespace detail_schedule {
// Feminine forms, counted from the month's start for positive numbers and from its end for -1 and
// -2. Other values fall back to digits, so 5 gives "5ª".
QString ordinal(qint64 weekOfMonth) {
    switch (weekOfMonth) {
    case 1: return QStringLiteral("primeira");
    case 2: return QStringLiteral("segunda");
    case 3: return QStringLiteral("terceira");
    case 4: return QStringLiteral("quarta");
    case -1: return QStringLiteral("última");
    case -2: return QStringLiteral("penúltima");
    default: return QString::number(weekOfMonth) + QStringLiteral("ª");
    }
}
}  // namespace detail_schedule

// Example: monthly with dayOfMonth unset, weekOfMonth -2 and dayOfWeek 6 gives "Toda penúltima
// sexta-feira do mês".
QString scheduleFrequencyDescription(const Schedule& s) {
    const QString weekday = scheduleWeekdayName(s.dayOfWeek);
    if (s.frequency == u"daily") return QStringLiteral("Programação diária");
    if (s.frequency == u"weekly") {
        const bool masculine = s.dayOfWeek == 1 || s.dayOfWeek == 7;
        return (masculine ? QStringLiteral("Todo ") : QStringLiteral("Toda ")) + weekday;
    }
    if (s.frequency == u"biweekly") return QStringLiteral("A cada 15 dias, todo ") + weekday;
    if (s.frequency == u"monthly") {
        if (s.dayOfMonth) return QStringLiteral("Todo dia %1 do mês").arg(*s.dayOfMonth);
        // Both parts are needed; with one missing, control drops to the fallback at the end.
        if (s.weekOfMonth && s.dayOfWeek)
            return QStringLiteral("Toda ") + detail_schedule::ordinal(*s.weekOfMonth) + QLatin1Char(' ') + weekday +
                   QStringLiteral(" do mês");
    }
    // Reached by an unknown frequency and by a monthly programme without enough day data.
    return QStringLiteral("Frequência não especificada");
}

}  // namespace velmar
