/*
 * Converts a download between JSON and its record, and makes edited copies of it. Reading accepts
 * several spellings for the id, owner and time stamp keys, while writing uses a single one for
 * each. The copy starts from the whole record, so church, id, owner and time stamps carry over
 * untouched.
 */
#include "core/features/download/domain/entities/download.h"

namespace velmar {

using json::write;

Download Download::fromMap(const Json& map) {
    json::requireObject(map, "download");
    Download r;
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.type = json::readText(map, {"type"});
    r.value = json::readText(map, {"value"});
    r.cover = json::readOptText(map, {"cover"});
    r.startTime = json::readOptText(map, {"startTime"});
    r.church = json::readText(map, {"church"});
    r.visibility = json::readBool(map, {"visibility"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    // toMap writes only the first name of each group, so a record read from "_createdDate" goes
    // out with "createdAt".
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Download::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["type"] = write(type);
    map["value"] = write(value);
    map["cover"] = write(cover);
    map["startTime"] = write(startTime);
    map["church"] = write(church);
    map["visibility"] = write(visibility);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Download::toJson() const { return json::toQString(toMap().dump()); }

Download Download::copyWith(const Changes& c) const {
    Download copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.type) copy.type = *c.type;
    if (c.value) copy.value = *c.value;
    // None means keep, so a copy can replace a cover or start time but not take it back to none.
    // An empty text counts as given and overwrites.
    if (c.cover) copy.cover = *c.cover;
    if (c.startTime) copy.startTime = *c.startTime;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
