/*
 * Reads and writes speakers and topics, the two smaller records a sermon links to. Sermon::fromMap
 * reaches both fromMap methods through its list reader, so a failure in one entry comes up while
 * the sermon is being read. For both types a single text, the name or the title, goes through the
 * required reader; the remaining fields may be absent.
 */
#include "core/features/media/domain/entities/speaker.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

Speaker Speaker::fromMap(const Json& map) {
    json::requireObject(map, "speaker");
    Speaker r;
    r.name = json::readText(map, {"name"});
    // A speaker without a church is accepted, and the field then stays absent.
    r.church = record::readOptLinked<Church>(map, "church");
    r.email = json::readOptText(map, {"email"});
    r.phone = json::readOptText(map, {"phone"});
    r.avatar = json::readOptText(map, {"avatar"});
    // A speaker's user is someone else's account: its tokens, if the service sent any, are dropped.
    if (const std::optional<User> user = record::readOptLinked<User>(map, "user")) r.user = user->withTokens({}, {});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readOptText(map, {"owner"});
    r.createdAt = json::readOptText(map, {"createdAt"});
    r.updatedAt = json::readOptText(map, {"updatedAt"});
    return r;
}

Json Speaker::toMap() const {
    Json map = Json::object();
    map["name"] = write(name);
    map["church"] = write(church);
    map["email"] = write(email);
    map["phone"] = write(phone);
    map["avatar"] = write(avatar);
    // For a speaker read by fromMap this is the copy made with empty tokens, so reading a reply
    // and writing it back does not pass on tokens the service sent.
    map["user"] = write(user);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Speaker::toJson() const { return json::toQString(toMap().dump()); }

Topic Topic::fromMap(const Json& map) {
    json::requireObject(map, "topic");
    Topic r;
    r.title = json::readText(map, {"title"});
    r.description = json::readOptText(map, {"description"});
    r.cover = json::readOptText(map, {"cover"});
    // The id is the one field of a topic with a second accepted key; owner and times have just the
    // plain name.
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readOptText(map, {"owner"});
    r.createdAt = json::readOptText(map, {"createdAt"});
    r.updatedAt = json::readOptText(map, {"updatedAt"});
    return r;
}

// Absent fields are handed to write as well and not skipped, so the object has the same seven keys
// whatever the topic holds.
Json Topic::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["cover"] = write(cover);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Topic::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
