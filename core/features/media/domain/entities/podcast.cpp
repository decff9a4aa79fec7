/*
 * Converts podcasts and their episodes between the service's JSON and C++ records. Both follow the
 * same path: fromMap insists on an object and fills a default record field by field, toMap builds
 * a fresh object, and toJson dumps that object as text. The two records share no state and neither
 * converter calls the other, so either can be changed alone.
 */
#include "core/features/media/domain/entities/podcast.h"

namespace velmar {

using json::write;

Podcast Podcast::fromMap(const Json& map) {
    json::requireObject(map, "podcast");
    Podcast r;
    r.title = json::readText(map, {"title"});
    // A podcast's description is a plain text with no absent state, unlike an episode's, which
    // goes through the optional reader.
    r.description = json::readText(map, {"description"});
    r.cover = json::readText(map, {"cover"});
    r.visibility = json::readBool(map, {"visibility"});
    r.church = json::readText(map, {"church"});
    r.id = json::readOptText(map, {"id", "_id"});
    // Owner and times may come under underscored names as well; toMap writes back the plain ones,
    // so an edit to these key lists leaves the output unchanged.
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Podcast::toMap() const {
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
    return map;
}

QString Podcast::toJson() const { return json::toQString(toMap().dump()); }

Episode Episode::fromMap(const Json& map) {
    json::requireObject(map, "episode");
    Episode r;
    r.title = json::readText(map, {"title"});
    r.description = json::readOptText(map, {"description"});
    // Audio and video are read independently: an episode may end up with both, one or neither, and
    // nothing here refuses the last case.
    r.audioFile = json::readOptText(map, {"audioFile"});
    r.videoFile = json::readOptText(map, {"videoFile"});
    r.visibility = json::readBool(map, {"visibility"});
    r.church = json::readText(map, {"church"});
    // The fraction is dropped, not rounded: 42.9 is stored as 42, and toMap then sends 42, so the
    // original decimal does not survive a round trip.
    r.duration = json::readTruncatedInt(map, {"duration"});
    r.releaseDate = json::readText(map, {"releaseDate"});
    r.id = json::readOptText(map, {"id", "_id"});
    r.owner = json::readText(map, {"owner", "_owner"});
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json Episode::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["audioFile"] = write(audioFile);
    map["videoFile"] = write(videoFile);
    map["visibility"] = write(visibility);
    map["church"] = write(church);
    map["duration"] = write(duration);
    map["releaseDate"] = write(releaseDate);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString Episode::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
