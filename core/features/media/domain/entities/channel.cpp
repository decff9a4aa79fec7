/*
 * Reads a channel from a JSON map, writes it back, and makes edited copies. An edit runs from
 * fromMap through copyWith to toMap, keeping the id that ties it to the stored record.
 */
#include "core/features/media/domain/entities/channel.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

Channel Channel::fromMap(const Json& map) {
    json::requireObject(map, "channel");
    Channel r;
    r.title = json::readText(map, {"title"});
    r.description = json::readOptText(map, {"description"});
    r.cover = json::readText(map, {"cover"});
    r.visibility = json::readBool(map, {"visibility"});
    r.church = record::readOptLinked<Church>(map, "church");
    // Either key is accepted, but toMap writes "id" alone: {"_id": "c1"} comes back out as "id":
    // "c1".
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readOptText(map, {"owner"});
    r.createdAt = json::readOptText(map, {"createdAt"});
    r.updatedAt = json::readOptText(map, {"updatedAt"});
    return r;
}

Json Channel::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["cover"] = write(cover);
    map["visibility"] = write(visibility);
    map["church"] = write(church);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Channel::toJson() const { return json::toQString(toMap().dump()); }

Channel Channel::copyWith(const QString& newTitle, const std::optional<QString>& newDescription, const QString& newCover,
                          bool newVisibility) const {
    Channel copy = *this;
    copy.title = newTitle;
    // No value here clears the description; it does not mean "keep the old one". Pass the current
    // text to leave it unchanged.
    copy.description = newDescription;
    copy.cover = newCover;
    copy.visibility = newVisibility;
    return copy;
}

}  // namespace velmar
