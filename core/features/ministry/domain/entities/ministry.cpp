/*
 * Converts a ministry between the service's JSON and its record, and applies edits to an existing
 * record. fromMap reads required and optional texts, the nested address and the visibility; toMap
 * writes the same fields under their plain keys. copyWith works on a copy, so the record it is
 * called on stays as it was.
 */
#include "core/features/ministry/domain/entities/ministry.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

Ministry Ministry::fromMap(const Json& map) {
    using json::readOptText;
    using json::readText;
    json::requireObject(map, "message");
    Ministry m;
    m.title = readText(map, {"title"});
    m.subtitle = readOptText(map, {"subtitle"});
    m.content = readText(map, {"content"});
    m.image = readOptText(map, {"image"});
    m.church = readText(map, {"church"});
    m.email = readOptText(map, {"email"});
    m.phone = readOptText(map, {"phone"});
    // The address is a nested record of its own and may be missing, in which case the field stays
    // absent.
    m.address = record::readOptNested<Address>(map, "address");
    m.ministerialVideoUrl = readOptText(map, {"ministerialVideoUrl"});
    m.visibility = json::readBool(map, {"visibility"});
    m.id = readOptText(map, {"id", "_id"});
    m.owner = readText(map, {"owner", "_owner"});
    m.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    m.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return m;
}

Json Ministry::toMap() const {
    using json::write;
    // The JSON library makes an object out of this list because its entries are pairs that start
    // with a text. An entry of another shape would turn the whole result into an array.
    return Json{{"title", write(title)},
                {"subtitle", write(subtitle)},
                {"content", write(content)},
                {"image", write(image)},
                {"church", write(church)},
                {"email", write(email)},
                {"phone", write(phone)},
                {"address", write(address)},
                {"ministerialVideoUrl", write(ministerialVideoUrl)},
                {"visibility", visibility},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Ministry::toJson() const { return json::toQString(toMap().dump()); }

// The eight values replace the old ones without a check for absence. With a stored phone of "555"
// and edits.phone left unset, the copy has no phone, so a caller has to fill in the values it
// wants to keep.
Ministry Ministry::copyWith(const Edits& edits) const {
    Ministry m = *this;
    m.content = edits.content;
    m.email = edits.email;
    m.image = edits.image;
    m.ministerialVideoUrl = edits.ministerialVideoUrl;
    m.phone = edits.phone;
    m.subtitle = edits.subtitle;
    m.title = edits.title;
    m.visibility = edits.visibility;
    return m;
}

}  // namespace velmar
