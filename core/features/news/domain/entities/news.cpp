/*
 * Converts a news item between the service's JSON and News. fromMap takes several spellings of the
 * id, owner and date keys, and toMap writes one spelling for each, so a record read and written
 * again may change its key names but not its values.
 */
#include "core/features/news/domain/entities/news.h"

namespace velmar {

using json::write;

News News::fromMap(const Json& map) {
    json::requireObject(map, "news");
    News r;
    r.title = json::readText(map, {"title"});
    r.subtitle = json::readOptText(map, {"subtitle"});
    r.content = json::readText(map, {"content"});
    r.image = json::readOptText(map, {"image"});
    r.church = json::readText(map, {"church"});
    r.publishedBy = json::readText(map, {"publishedBy"});
    r.visibility = json::readBool(map, {"visibility"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json News::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["subtitle"] = write(subtitle);
    map["content"] = write(content);
    map["image"] = write(image);
    map["church"] = write(church);
    map["publishedBy"] = write(publishedBy);
    map["visibility"] = write(visibility);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString News::toJson() const { return json::toQString(toMap().dump()); }

// The tests ask whether a change is present, not what it holds. A visibility of false is therefore
// applied and hides a published item, and an empty subtitle is stored as an empty text; neither
// subtitle nor image can go back to none here.
News News::copyWith(const Changes& c) const {
    News copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.subtitle) copy.subtitle = *c.subtitle;
    if (c.content) copy.content = *c.content;
    if (c.image) copy.image = *c.image;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
