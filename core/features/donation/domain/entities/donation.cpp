/*
 * Maps a donation option to and from JSON and applies edits to a copy of it. fromMap reads the
 * nested church through the linked-record helper and toMap writes it with the church's own toMap,
 * so a church that came as a bare id doesn't leave as one. A new field belongs in fromMap, toMap
 * and the header's fieldList alike.
 */
#include "core/features/donation/domain/entities/donation.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

Donation Donation::fromMap(const Json& map) {
    requireObject(map, "message");
    Donation d;
    d.title = readText(map, {"title"});
    d.description = readText(map, {"description"});
    d.cover = readOptText(map, {"cover"});
    d.church = record::readLinkedOrEmpty<Church>(map, "church");
    d.paymentMethods = readTextList(map, {"paymentMethods"});
    d.visibility = readBool(map, {"visibility"});
    d.id = readOptText(map, {"id", "_id"});
    d.owner = readText(map, {"owner", "_owner"});
    d.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    d.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return d;
}

Json Donation::toMap() const {
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"cover", write(cover)},
                {"church", church.toMap()},
                {"paymentMethods", write(paymentMethods)},
                {"visibility", visibility},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Donation::toJson() const { return toQString(toMap().dump()); }

Donation Donation::copyWith(const Changes& c) const {
    Donation d = *this;
    d.title = c.title.value_or(title);
    d.description = c.description.value_or(description);
    // Two levels of optional: an unset outer one keeps the cover, a set outer one with nothing
    // inside removes it. To clear, assign std::optional<QString>{}; std::nullopt leaves the outer
    // one unset and so keeps the cover.
    if (c.cover) d.cover = *c.cover;
    d.paymentMethods = c.paymentMethods.value_or(paymentMethods);
    d.visibility = c.visibility.value_or(visibility);
    return d;
}

}  // namespace velmar
