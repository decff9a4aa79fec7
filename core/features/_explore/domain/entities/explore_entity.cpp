/*
 * Turns an explore item from the service's JSON into a typed record and back. Reading checks for
 * an object first, then fills the fields; toJson is the text of what toMap builds.
 */
#include "core/features/_explore/domain/entities/explore_entity.h"

namespace velmar {

using namespace velmar::json;

ExploreEntity ExploreEntity::fromMap(const Json& map) {
    requireObject(map, "explore");
    ExploreEntity e;
    e.title = readText(map, {"title"});
    e.cover = readText(map, {"cover"});
    e.type = readText(map, {"type"});
    e.content = readText(map, {"content"});
    // When no number is read the duration becomes 0, so an absent length and a real 0 look alike
    // afterwards.
    e.duration = record::readTruncatedInt(map, {"duration"}).value_or(0);
    // Either key is accepted, but toMap writes the value back under "id" alone.
    e.id = readOptText(map, {"id", "_id"});
    e.owner = readOptText(map, {"owner"});
    e.createdAt = readOptText(map, {"createdAt"});
    e.updatedAt = readOptText(map, {"updatedAt"});
    return e;
}

Json ExploreEntity::toMap() const {
    return Json{{"title", write(title)},     {"cover", write(cover)}, {"type", write(type)},
                {"content", write(content)}, {"duration", duration},  {"id", write(id)},
                {"owner", write(owner)},     {"createdAt", write(createdAt)}, {"updatedAt", write(updatedAt)}};
}

QString ExploreEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
