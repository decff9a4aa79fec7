/*
 * Converts banners between the service's JSON and the typed record, and makes edited copies.
 * fromMap offers the readers several key spellings for some fields, whereas toMap writes one
 * spelling per field, so a map read with "_id" comes out with "id". toJson is the result of toMap
 * dumped as text.
 */
#include "core/features/banner/domain/entities/banner_highlight.h"

namespace velmar {

using json::write;

BannerHighlight BannerHighlight::fromMap(const Json& map) {
    json::requireObject(map, "banner");
    BannerHighlight r;
    r.title = json::readText(map, {"title"});
    r.link = json::readOptText(map, {"link"});
    r.image = json::readText(map, {"image"});
    r.church = json::readText(map, {"church"});
    r.visibility = json::readBool(map, {"visibility"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json BannerHighlight::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["link"] = write(link);
    map["image"] = write(image);
    map["church"] = write(church);
    map["visibility"] = write(visibility);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString BannerHighlight::toJson() const { return json::toQString(toMap().dump()); }

// church, id, owner and both dates are carried over from this record. A link can be replaced but
// not reset to none, since an empty optional means keep.
BannerHighlight BannerHighlight::copyWith(const Changes& c) const {
    BannerHighlight copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.link) copy.link = *c.link;
    if (c.image) copy.image = *c.image;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
