/*
 * Converts the three generative media records between JSON and C++ structs. Each fromMap first
 * insists on a JSON object, then fills a default-constructed record key by key; each toMap builds
 * a fresh object, and toJson dumps that to text. Reading accepts several key names for some fields
 * while writing uses one, so an id read from "_id" is written back under "id".
 */
#include "core/features/generativeMedia/domain/entities/generative_media.h"

namespace velmar {

using json::write;

GenerativeMedia GenerativeMedia::fromMap(const Json& map) {
    // Checked before any key is read, so the readers below can count on an object.
    json::requireObject(map, "generative media");
    GenerativeMedia r;
    r.userId = json::readText(map, {"userId"});
    r.churchId = json::readText(map, {"churchId"});
    r.prompt = json::readText(map, {"prompt"});
    r.mediaType = json::readText(map, {"mediaType"});
    r.status = json::readText(map, {"status"});
    r.taskId = json::readText(map, {"taskId"});
    r.generatedUrl = json::readOptText(map, {"generatedUrl"});
    // Read as a free map with no fixed keys expected; toMap passes it to record::write, not to the
    // json::write used for the other fields.
    r.metadata = record::FreeMap::read(map, "metadata");
    r.id = json::readOptText(map, {"id", "_id"});
    // Three key names are accepted for each date, and the value is kept as text without parsing
    // it.
    r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json GenerativeMedia::toMap() const {
    // Made an object explicitly, because a default-constructed Json is null.
    Json map = Json::object();
    map["userId"] = write(userId);
    map["churchId"] = write(churchId);
    map["prompt"] = write(prompt);
    map["mediaType"] = write(mediaType);
    map["status"] = write(status);
    map["taskId"] = write(taskId);
    map["generatedUrl"] = write(generatedUrl);
    map["metadata"] = record::write(metadata);
    // The key is assigned even when the optional is empty; write decides how absence is
    // represented.
    map["id"] = write(id);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString GenerativeMedia::toJson() const { return json::toQString(toMap().dump()); }

GenerationResponse GenerationResponse::fromMap(const Json& map) {
    json::requireObject(map, "generation");
    GenerationResponse r;
    r.success = json::readBool(map, {"success"});
    r.message = json::readText(map, {"message"});
    r.taskId = json::readText(map, {"taskId"});
    r.status = json::readText(map, {"status"});
    r.mediaId = json::readText(map, {"mediaId"});
    // The one optional field of this answer, kept as text so that no unit or number format is
    // assumed.
    r.estimatedTime = json::readOptText(map, {"estimatedTime"});
    return r;
}

Json GenerationResponse::toMap() const {
    Json map = Json::object();
    map["success"] = write(success);
    map["message"] = write(message);
    map["taskId"] = write(taskId);
    map["status"] = write(status);
    map["mediaId"] = write(mediaId);
    map["estimatedTime"] = write(estimatedTime);
    return map;
}

QString GenerationResponse::toJson() const { return json::toQString(toMap().dump()); }

StatusResponse StatusResponse::fromMap(const Json& map) {
    json::requireObject(map, "status");
    StatusResponse r;
    r.success = json::readBool(map, {"success"});
    r.taskId = json::readText(map, {"taskId"});
    r.status = json::readText(map, {"status"});
    r.generatedUrl = json::readOptText(map, {"generatedUrl"});
    r.metadata = record::FreeMap::read(map, "metadata");
    // Unlike in GenerativeMedia, a single key name is read for each date here.
    r.createdAt = json::readOptText(map, {"createdAt"});
    r.updatedAt = json::readOptText(map, {"updatedAt"});
    return r;
}

Json StatusResponse::toMap() const {
    Json map = Json::object();
    map["success"] = write(success);
    map["taskId"] = write(taskId);
    map["status"] = write(status);
    map["generatedUrl"] = write(generatedUrl);
    map["metadata"] = record::write(metadata);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString StatusResponse::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
