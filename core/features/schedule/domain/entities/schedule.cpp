#include "core/features/schedule/domain/entities/schedule.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

Schedule Schedule::fromMap(const Json& map) {
    requireObject(map, "message");
    Schedule s;
    s.id = readText(map, {"id", "_id"});
    s.church = readOptText(map, {"church"});
    s.title = readText(map, {"title"});
    s.description = readOptText(map, {"description"});
    s.startTime = readOptText(map, {"startTime"});
    s.endTime = readOptText(map, {"endTime"});
    s.frequency = readOptText(map, {"frequency"});
    s.interval = record::readTruncatedInt(map, {"interval"});
    s.dayOfWeek = record::readTruncatedInt(map, {"dayOfWeek"});
    s.dayOfMonth = record::readTruncatedInt(map, {"dayOfMonth"});
    s.weekOfMonth = record::readTruncatedInt(map, {"weekOfMonth"});
    s.location = readOptText(map, {"location"});
    s.cover = readOptText(map, {"cover"});
    s.visibility = readOptBool(map, {"visibility"});
    return s;
}

Json Schedule::toMap() const {
    return Json{{"id", write(id)},
                {"church", write(church)},
                {"title", write(title)},
                {"description", write(description)},
                {"startTime", write(startTime)},
                {"endTime", write(endTime)},
                {"frequency", write(frequency)},
                {"interval", json::write(interval)},
                {"dayOfWeek", json::write(dayOfWeek)},
                {"dayOfMonth", json::write(dayOfMonth)},
                {"weekOfMonth", json::write(weekOfMonth)},
                {"location", write(location)},
                {"cover", write(cover)},
                {"visibility", write(visibility)}};
}

QString Schedule::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
