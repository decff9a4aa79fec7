/*
 * Converts a testimony between JSON and the record, and derives edited copies and a readable text
 * from it. The user, church and validator are whole records nested inside it, not bare ids.
 * Reading accepts several spellings of the id, owner and date keys, while writing uses one, so
 * "_owner" comes back out as "owner".
 */
#include "core/features/testimony/domain/entities/testimony.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

Testimony Testimony::fromMap(const Json& map) {
    requireObject(map, "message");
    Testimony t;
    t.category = readText(map, {"category"});
    t.description = readText(map, {"description"});
    t.visibility = readBool(map, {"visibility"});
    t.user = record::readLinked<User>(map, "user");
    t.church = record::readLinked<Church>(map, "church");
    t.validatedBy = record::readOptLinked<User>(map, "validatedBy");
    t.id = readOptText(map, {"id", "_id"});
    t.owner = readText(map, {"owner", "_owner"});
    t.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    t.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return t;
}

// Both linked users lose their tokens on copies, so the record itself keeps them. Without a
// validator the key is still written, with null as its value.
Json Testimony::toMap() const {
    return Json{{"category", write(category)},
                {"description", write(description)},
                {"visibility", visibility},
                {"user", user.withTokens(std::nullopt, std::nullopt).toMap()},  // never a session in a link
                {"church", church.toMap()},
                {"validatedBy", validatedBy ? validatedBy->withTokens(std::nullopt, std::nullopt).toMap() : Json(nullptr)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Testimony::toJson() const { return toQString(toMap().dump()); }

// An unset change keeps the current value. The id, owner and dates come over with the copy and
// cannot be changed here.
Testimony Testimony::copyWith(const Changes& c) const {
    Testimony t = *this;
    t.category = c.category.value_or(category);
    t.description = c.description.value_or(description);
    t.visibility = c.visibility.value_or(visibility);
    t.user = c.user.value_or(user);
    t.church = c.church.value_or(church);
    // Assigned only when set, since a plain assignment would wipe the current validator whenever
    // the change leaves it out.
    if (c.validatedBy) t.validatedBy = c.validatedBy;
    return t;
}

QString Testimony::toReadableString() const {
    return record::ReadableLine().always(category).add(QString(), description)
        .add(QStringLiteral("Igreja: "), church.name).date(QStringLiteral("Data: \t"), createdAt).done();
}

}  // namespace velmar
