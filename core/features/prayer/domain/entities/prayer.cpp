/*
 * Reads prayer requests from JSON, writes them back, copies them with changes and renders them as
 * text. Reading accepts several spellings of some keys and writing settles on one, so a record
 * read from "_id" and "_createdDate" is written with "id" and "createdAt".
 */
#include "core/features/prayer/domain/entities/prayer.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

Prayer Prayer::fromMap(const Json& map) {
    requireObject(map, "message");
    Prayer p;
    p.title = readText(map, {"title"});
    p.description = readText(map, {"description"});
    // User and church both go through readLinked, which accepts a bare id as well as a full
    // record.
    p.user = record::readLinked<User>(map, "user");
    p.church = record::readLinked<Church>(map, "church");
    p.validatedBy = readOptText(map, {"validatedBy"});
    p.visibility = readBool(map, {"visibility"});
    p.id = readOptText(map, {"id", "_id"});
    p.owner = readText(map, {"owner", "_owner"});
    p.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    p.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return p;
}

Json Prayer::toMap() const {
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"user", user.withTokens(std::nullopt, std::nullopt).toMap()},  // never a session in a link
                {"church", church.toMap()},
                {"validatedBy", write(validatedBy)},
                {"visibility", visibility},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Prayer::toJson() const { return toQString(toMap().dump()); }

// An absent argument means "keep the old value", so it can't clear validatedBy. Passing an empty
// string can, since an empty validator counts as not yet prayed.
Prayer Prayer::copyWith(std::optional<Church> newChurch, std::optional<QString> newValidatedBy) const {
    Prayer p = *this;
    if (newChurch) p.church = *newChurch;
    if (newValidatedBy) p.validatedBy = newValidatedBy;
    return p;
}

// The text names the church but not the member who asked.
QString Prayer::toReadableString() const {
    return record::ReadableLine().always(title).add(QString(), description)
        .add(QStringLiteral("Igreja: "), church.name).date(QStringLiteral("Data: \t"), createdAt).done();
}

}  // namespace velmar
