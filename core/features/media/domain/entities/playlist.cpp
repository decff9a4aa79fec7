/*
 * Turns a service reply into a Playlist and a Playlist back into JSON. fromMap reads the plain
 * fields first, then the channel, then hands the sermons one by one to Sermon::fromMap, which can
 * come back to Playlist::fromMap for nested playlists. The text form, the comparison and the hash
 * sit here and not in the header because they reach into the sermons and need Sermon complete.
 */
#include "core/features/media/domain/entities/playlist.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

using json::write;

Playlist Playlist::fromMap(const Json& map) {
    json::requireObject(map, "playlist");
    Playlist r;
    r.title = json::readText(map, {"title"});
    r.description = json::readOptText(map, {"description"});
    r.cover = json::readText(map, {"cover"});
    r.visibility = json::readBool(map, {"visibility"});
    r.church = json::readText(map, {"church"});
    // The id is accepted under either key, but toMap writes the plain one: {"_id": "7"} goes back
    // out as {"id": "7"}.
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    r.channel = record::readLinkedOrEmpty<Channel>(map, "channel");
    // A sermon given by its id alone reads as {"id": ...}, which lacks the church a sermon
    // needs: such a reply fails as a whole.
    const QList<Sermon> sermons = json::readList<Sermon>(map, {"sermons", "sermon_playlist"}, [](const Json& e) {
        return Sermon::fromMap(e.is_string() ? Json{{"id", e}} : e);
    });
    // The reader returns a QList while the field is a std::vector, so the sermons are copied
    // across in the order they came; an empty list leaves an empty vector.
    r.sermons.assign(sermons.cbegin(), sermons.cend());
    return r;
}

Json Playlist::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["cover"] = write(cover);
    map["visibility"] = write(visibility);
    map["church"] = write(church);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    map["channel"] = write(channel);
    map["sermons"] = write(sermons);
    return map;
}

QString Playlist::toJson() const { return json::toQString(toMap().dump()); }
QString Playlist::toString() const { return record::textOf(*this); }
bool Playlist::operator==(const Playlist& other) const { return record::equal(*this, other); }
size_t qHash(const Playlist& r, size_t seed) { return record::hashOf(r, seed); }

}  // namespace velmar
