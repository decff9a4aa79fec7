/*
 * Converts a document record between JSON and DocumentEntity and makes edited copies of it.
 * fromMap accepts several spellings of some keys while toMap writes just one, so a record that
 * came with "_id" goes out with "id". A new field has to be added to both methods and to fieldList
 * in the header.
 */
#include "core/features/document/domain/entities/document_entity.h"

namespace velmar {

using json::write;

DocumentEntity DocumentEntity::fromMap(const Json& map) {
    json::requireObject(map, "document");
    DocumentEntity r;
    r.type = json::readText(map, {"type"});
    r.link = json::readText(map, {"link"});
    r.title = json::readText(map, {"title"});
    r.church = json::readText(map, {"church"});
    r.system = json::readBool(map, {"system"});
    r.description = json::readOptText(map, {"description"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    r.mimeType = json::readText(map, {"mimeType"});
    r.tag = json::readOptText(map, {"tag"});
    r.tags = record::readOptTextList(map, {"tags"});
    return r;
}

Json DocumentEntity::toMap() const {
    Json map = Json::object();
    map["type"] = write(type);
    map["link"] = write(link);
    map["title"] = write(title);
    map["church"] = write(church);
    map["system"] = write(system);
    map["description"] = write(description);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["mimeType"] = write(mimeType);
    map["tag"] = write(tag);
    map["tags"] = write(tags);
    return map;
}

QString DocumentEntity::toJson() const { return json::toQString(toMap().dump()); }

// An unset member of Changes keeps the current value. An empty text still counts as set and
// replaces the old one; description and tags can be replaced this way but not put back to none.
DocumentEntity DocumentEntity::copyWith(const Changes& c) const {
    DocumentEntity copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.tags) copy.tags = *c.tags;
    return copy;
}

}  // namespace velmar
