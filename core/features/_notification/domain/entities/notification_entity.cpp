/*
 * Reads a notification, with the user and church it may carry, and writes it back as JSON. Most of
 * its own texts are optional; the owner and the two times are plain strings. Writing differs from
 * reading for the user, whose tokens are not carried over.
 */
#include "core/features/_notification/domain/entities/notification_entity.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using namespace velmar::json;

NotificationEntity NotificationEntity::fromMap(const Json& map) {
    requireObject(map, "message");
    NotificationEntity n;
    n.title = readOptText(map, {"title"});
    n.description = readOptText(map, {"description"});
    n.icon = readOptText(map, {"icon"});
    n.link = readOptText(map, {"link"});
    n.permission = readOptText(map, {"permission"});
    n.user = record::readOptNested<User>(map, "user");
    n.church = record::readOptNested<Church>(map, "church");
    n.id = readOptText(map, {"id", "_id"});
    n.owner = readText(map, {"owner", "_owner"});
    n.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    n.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return n;
}

// An absent user or church is written as null, so its key is still there. The tokens are cleared
// only on the way out; the user held in this record is left as it was.
Json NotificationEntity::toMap() const {
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"icon", write(icon)},
                {"link", write(link)},
                {"permission", write(permission)},
                // never a session in a record that travels
                {"user", user ? user->withTokens(std::nullopt, std::nullopt).toMap() : Json()},
                {"church", church ? church->toMap() : Json()},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

// Goes through toMap, so the text also has the user without tokens.
QString NotificationEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
