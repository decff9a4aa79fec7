/*
 * Moves a notice between its JSON map and the typed record. The id, the owner and the two dates
 * are looked up under more than one key, but toMap writes only the unprefixed names, which fromMap
 * also accepts. copyWith works on a copy and leaves the original unchanged.
 */
#include "core/features/billboard/domain/entities/billboard.h"

namespace velmar {

using json::write;

Billboard Billboard::fromMap(const Json& map) {
    json::requireObject(map, "billboard");
    Billboard r;
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.church = json::readText(map, {"church"});
    r.visibility = json::readBool(map, {"visibility"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Billboard::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["church"] = write(church);
    map["visibility"] = write(visibility);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Billboard::toJson() const { return json::toQString(toMap().dump()); }

// An empty optional keeps a field; an empty text is still a value and replaces the old one.
Billboard Billboard::copyWith(const Changes& c) const {
    Billboard copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
