/*
 * Converts an album between the service's JSON and the Album value, and derives edited copies of
 * it. Reading accepts several spellings of a key, while writing uses one plain name per field,
 * which fromMap also reads.
 */
#include "core/features/album/domain/entities/album.h"

namespace velmar {

using json::write;

Album Album::fromMap(const Json& map) {
    json::requireObject(map, "album");
    Album r;
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.cover = json::readText(map, {"cover"});
    r.folderId = json::readText(map, {"folderId"});
    r.visibility = json::readBool(map, {"visibility"});
    r.church = json::readText(map, {"church"});
    // The service's underscored names are accepted beside the plain ones here and for the three
    // fields below; toMap writes only the plain ones.
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Album::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["cover"] = write(cover);
    map["folderId"] = write(folderId);
    map["visibility"] = write(visibility);
    map["church"] = write(church);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Album::toJson() const { return json::toQString(toMap().dump()); }

Album Album::copyWith(const Changes& c) const {
    // Starting from a full copy carries id, church, folderId, owner and both timestamps over. An
    // unset option keeps the old value, so a description set to an empty string clears it.
    Album copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.cover) copy.cover = *c.cover;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
