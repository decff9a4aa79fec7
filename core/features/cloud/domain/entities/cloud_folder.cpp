/*
 * Reads and writes folder records as JSON maps, with missing text read as empty except for the
 * optional namespace. Both directions must cover the same keys, or a field is lost when a written
 * folder is read back.
 */
#include "core/features/cloud/domain/entities/cloud_folder.h"

namespace velmar {

using json::write;

CloudFolder CloudFolder::fromMap(const Json& map) {
    json::requireObject(map, "cloudFolder");
    CloudFolder r;
    r.id = json::readText(map, {"id", "_id"});
    r.displayName = json::readText(map, {"displayName"});
    r.nameSpace = json::readOptText(map, {"namespace"});
    r.parentFolderId = json::readText(map, {"parentFolderId"});
    r.createdDate = json::readText(map, {"createdDate"});
    r.updatedDate = json::readText(map, {"updatedDate"});
    r.state = json::readText(map, {"state"});
    return r;
}

Json CloudFolder::toMap() const {
    Json map = Json::object();
    map["id"] = write(id);
    map["displayName"] = write(displayName);
    map["namespace"] = write(nameSpace);
    map["parentFolderId"] = write(parentFolderId);
    map["createdDate"] = write(createdDate);
    map["updatedDate"] = write(updatedDate);
    map["state"] = write(state);
    return map;
}

QString CloudFolder::toJson() const { return json::toQString(toMap().dump()); }

CloudFolder CloudFolder::copyWith(const Changes& c) const {
    // Only the name can change here; the identifier and parent are carried over, so the copy still
    // stands for the same folder.
    CloudFolder copy = *this;
    if (c.displayName) copy.displayName = *c.displayName;
    return copy;
}

}  // namespace velmar
