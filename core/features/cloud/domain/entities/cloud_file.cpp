/*
 * Converts a file record between the store's JSON and a plain value type. Reading checks that the
 * input is an object, then takes the fields one by one, and a value of the wrong kind ends the
 * read with an exception, so no half-filled record gets out. Writing goes back through a map,
 * which the text form then serialises. Records are changed by copying, with the source left as it
 * was.
 */
#include "core/features/cloud/domain/entities/cloud_file.h"

#include "core/shared/domain/failure.h"

namespace velmar {

using json::write;

namespace detail_cloud_file {
// A map copied as it came; absent or null gives an empty map, another kind fails.
Json readObject(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) return Json::object();
    if (!value->is_object()) throw DataFormatError(QString::fromLatin1(key));
    return *value;
}
}  // namespace detail_cloud_file

CloudFile CloudFile::fromMap(const Json& map) {
    json::requireObject(map, "cloudFile");
    CloudFile r;
    r.createdDate = json::readText(map, {"createdDate"});
    // A reply may name the identifier either way, but toMap writes only "id", which this list also
    // accepts, so written maps read back.
    r.id = json::readText(map, {"id", "_id"});
    r.updatedDate = json::readText(map, {"updatedDate"});
    r.displayName = json::readText(map, {"displayName"});
    r.hash = json::readText(map, {"hash"});
    r.labels = json::readTextList(map, {"labels"});
    r.media = detail_cloud_file::readObject(map, "media");
    r.mediaType = json::readText(map, {"mediaType"});
    r.operationStatus = json::readText(map, {"operationStatus"});
    r.parentFolderId = json::readText(map, {"parentFolderId"});
    r.isPrivate = json::readBool(map, {"isPrivate"});
    r.siteId = json::readText(map, {"siteId"});
    r.sizeInBytes = json::readText(map, {"sizeInBytes"});
    r.sourceUrl = json::readText(map, {"sourceUrl"});
    r.state = json::readText(map, {"state"});
    r.thumbnailUrl = json::readText(map, {"thumbnailUrl"});
    r.url = json::readText(map, {"url"});
    return r;
}

Json CloudFile::toMap() const {
    Json map = Json::object();
    map["createdDate"] = write(createdDate);
    map["id"] = write(id);
    map["updatedDate"] = write(updatedDate);
    map["displayName"] = write(displayName);
    map["hash"] = write(hash);
    map["labels"] = write(labels);
    // Already JSON, so it is stored without write(); a record that never got a media description
    // writes {} here.
    map["media"] = media;
    map["mediaType"] = write(mediaType);
    map["operationStatus"] = write(operationStatus);
    map["parentFolderId"] = write(parentFolderId);
    map["isPrivate"] = write(isPrivate);
    map["siteId"] = write(siteId);
    map["sizeInBytes"] = write(sizeInBytes);
    map["sourceUrl"] = write(sourceUrl);
    map["state"] = write(state);
    map["thumbnailUrl"] = write(thumbnailUrl);
    map["url"] = write(url);
    return map;
}

QString CloudFile::toJson() const { return json::toQString(toMap().dump()); }

CloudFile CloudFile::copyWith(const Changes& c) const {
    CloudFile copy = *this;
    // An unset change keeps the old value, while a set but empty one overwrites it: thumbnailUrl =
    // "" removes the preview address.
    if (c.displayName) copy.displayName = *c.displayName;
    if (c.operationStatus) copy.operationStatus = *c.operationStatus;
    if (c.url) copy.url = *c.url;
    if (c.thumbnailUrl) copy.thumbnailUrl = *c.thumbnailUrl;
    return copy;
}

}  // namespace velmar
