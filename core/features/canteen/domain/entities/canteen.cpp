/*
 * Converts canteens to and from the service's JSON and makes edited copies for the details page.
 * logo and id may be none and are read as optional, unlike the other texts. The "_" spellings are
 * accepted on reading only; toMap writes the plain names.
 */
#include "core/features/canteen/domain/entities/canteen.h"

namespace velmar {

using json::write;

Canteen Canteen::fromMap(const Json& map) {
    json::requireObject(map, "canteen");
    Canteen r;
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.church = json::readText(map, {"church"});
    r.logo = json::readOptText(map, {"logo"});
    r.visibility = json::readBool(map, {"visibility"});
    r.acceptingOrder = json::readBool(map, {"acceptingOrder"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Canteen::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["church"] = write(church);
    map["logo"] = write(logo);
    map["visibility"] = write(visibility);
    map["acceptingOrder"] = write(acceptingOrder);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Canteen::toJson() const { return json::toQString(toMap().dump()); }

// Works on a copy, so this record stays as it was; church, id, owner and the dates are never
// touched.
Canteen Canteen::copyWith(const Changes& c) const {
    Canteen copy = *this;
    if (c.acceptingOrder) copy.acceptingOrder = *c.acceptingOrder;
    if (c.description) copy.description = *c.description;
    // logo is doubly optional: no outer value keeps the current logo, an outer value holding none
    // removes it, and one holding a text replaces it.
    if (c.logo) copy.logo = *c.logo;
    if (c.title) copy.title = *c.title;
    if (c.visibility) copy.visibility = *c.visibility;
    return copy;
}

}  // namespace velmar
