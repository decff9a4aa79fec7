/*
 * Builds a Sermon, with the records linked to it, from a service reply and writes it back as JSON.
 * fromMap starts with the church, goes through the plain texts, and passes the entries of its
 * linked lists to the fromMap of their own type. Playlists can hold sermons again, so reading may
 * recurse, going as deep as the reply is nested.
 */
#include "core/features/media/domain/entities/sermon.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

namespace detail_sermon {
// Linked records of a sermon come whole; an id alone is refused.
template <typename T>
std::optional<QList<T>> readRecords(const Json& map, const char* key) {
    // Entries go straight to T::fromMap, with no wrapping of a bare id into {"id": ...} as
    // Playlist::fromMap does for its sermons. A text entry is therefore stopped by the
    // requireObject check that opens the fromMap of a speaker, playlist or topic.
    return record::readOptList<T>(map, key, [](const Json& e) { return T::fromMap(e); });
}
}  // namespace detail_sermon

Sermon Sermon::fromMap(const Json& map) {
    using detail_sermon::readRecords;
    json::requireObject(map, "sermon");
    Sermon r;
    // The church goes through the required reader, unlike a speaker's church, which may be
    // missing.
    r.church = record::readLinked<Church>(map, "church");
    r.title = json::readText(map, {"title"});
    r.description = json::readText(map, {"description"});
    r.visibility = json::readBool(map, {"visibility"});
    r.imgSquare = json::readText(map, {"imgSquare"});
    r.imgWide = json::readText(map, {"imgWide"});
    r.imgBanner = json::readText(map, {"imgBanner"});
    r.subtitle = json::readOptText(map, {"subtitle"});
    r.startTime = json::readOptText(map, {"startTime"});
    r.video = json::readOptText(map, {"video"});
    r.audio = json::readOptText(map, {"audio"});
    // Here a missing channel stays absent, whereas a playlist gets an empty Channel in the same
    // situation.
    r.channel = record::readOptLinked<Channel>(map, "channel");
    r.link = record::readOptTextList(map, {"link"});
    r.speaker = readRecords<Speaker>(map, "speaker");
    // This is the recursive step. A playlist entry with "sermons": ["a1"] makes Playlist::fromMap
    // call Sermon::fromMap with {"id": "a1"}; that has no church, so the failure reaches the outer
    // sermon too.
    r.playlist = readRecords<Playlist>(map, "playlist");
    r.topic = readRecords<Topic>(map, "topic");
    r.download = readRecords<Download>(map, "download");
    r.scripture = record::readOptTextList(map, {"scripture"});
    r.tags = record::readOptTextList(map, {"tags"});
    r.id = json::readOptText(map, {"id", "_id"});
    // Owner and times are looked up under the plain keys alone: a reply with just "_owner" leaves
    // the owner absent, though "_id" still fills the id.
    r.owner = json::readOptText(map, {"owner"});
    r.createdAt = json::readOptText(map, {"createdAt"});
    r.updatedAt = json::readOptText(map, {"updatedAt"});
    return r;
}

Json Sermon::toMap() const {
    Json map = Json::object();
    map["church"] = write(church);
    map["title"] = write(title);
    map["description"] = write(description);
    map["visibility"] = write(visibility);
    map["imgSquare"] = write(imgSquare);
    map["imgWide"] = write(imgWide);
    map["imgBanner"] = write(imgBanner);
    map["subtitle"] = write(subtitle);
    map["startTime"] = write(startTime);
    map["video"] = write(video);
    map["audio"] = write(audio);
    map["channel"] = write(channel);
    map["link"] = write(link);
    map["speaker"] = write(speaker);
    map["playlist"] = write(playlist);
    map["topic"] = write(topic);
    map["download"] = write(download);
    map["scripture"] = write(scripture);
    map["tags"] = write(tags);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Sermon::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
