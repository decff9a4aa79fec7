/*
 * Converts a group, with its nested church and people, between JSON and the Group struct, and
 * gives Portuguese labels for two of its settings. fromMap reads the keys in order and stops at
 * the first one that throws, so no half-filled group is returned. toMap goes the other way,
 * sending both people lists through personMaps, and toJson dumps its result.
 */
#include "core/features/group/domain/entities/group.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

Group Group::fromMap(const Json& map) {
    using json::readOptText;
    using json::readText;
    json::requireObject(map, "message");
    Group g;
    g.title = readText(map, {"title"});
    g.description = readText(map, {"description"});
    g.cover = readOptText(map, {"cover"});
    g.type = readText(map, {"type"});
    g.groupContact = readOptText(map, {"groupContact"});
    g.visibilityStatus = readText(map, {"visibilityStatus"});
    g.subscriptionStatus = readText(map, {"subscriptionStatus"});
    g.church = record::readNested<Church>(map, "church");
    // Looked up before readList so that a missing list raises an error here; the same check guards
    // participants. A list that is present but empty is a different case from a missing one.
    if (!json::find(map, {"moderators"})) json::throw_wrong_kind({"moderators"});
    g.moderators = json::readList<User>(map, {"moderators"});
    if (!json::find(map, {"participants"})) json::throw_wrong_kind({"participants"});
    g.participants = json::readList<User>(map, {"participants"});
    g.automaticApproval = json::readBool(map, {"automaticApproval"});
    g.canMembersSendMessages = json::readBool(map, {"canMembersSendMessages"});
    g.id = readOptText(map, {"id", "_id"});
    g.owner = readText(map, {"owner", "_owner"});
    g.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    g.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return g;
}

namespace detail_group_record {
// Each user is written from the result of withTokens with both values empty, not from the stored
// user, and the list passed in is left unchanged. Starting from Json::array() makes an empty list
// come out as [] and not null.
Json personMaps(const QList<User>& people) {
    Json out = Json::array();
    for (const User& u : people) out.push_back(u.withTokens(std::nullopt, std::nullopt).toMap());
    return out;
}
}  // namespace detail_group_record

Json Group::toMap() const {
    using json::write;
    // Every entry is a pair that begins with a string, which is what makes the initializer list an
    // object; one entry of another shape would turn the whole value into an array.
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"cover", write(cover)},
                {"type", write(type)},
                {"groupContact", write(groupContact)},
                {"visibilityStatus", write(visibilityStatus)},
                {"subscriptionStatus", write(subscriptionStatus)},
                {"church", church.toMap()},
                {"moderators", detail_group_record::personMaps(moderators)},
                {"participants", detail_group_record::personMaps(participants)},
                {"automaticApproval", automaticApproval},
                {"canMembersSendMessages", canMembersSendMessages},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString Group::toJson() const { return json::toQString(toMap().dump()); }

QString Group::visibilityLabel(const QString& value) {
    if (value == QLatin1String("private")) return QStringLiteral("Privado");
    if (value == QLatin1String("unlisted")) return QStringLiteral("Não listado");
    // Any other value, an empty one included, is labelled as public, so a new visibility value
    // needs its own test above.
    return QStringLiteral("Público");
}

QString Group::subscriptionLabel(const QString& value) {
    // Only the exact text "closed" gives "Fechado"; everything else reads as open.
    return value == QLatin1String("closed") ? QStringLiteral("Fechado") : QStringLiteral("Aberto");
}

}  // namespace velmar
