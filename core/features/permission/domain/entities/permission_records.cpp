/*
 * Converts three nested permission records to and from JSON. A person holds a module record, which
 * in turn holds the four flags, and both levels use the key "permission". A person's read right
 * therefore sits at permission.permission.READ. Reading descends through the nested fromMap
 * functions, and writing mirrors it through toMap.
 */
#include "core/features/permission/domain/entities/permission_records.h"

#include "core/shared/domain/linked_records.h"

namespace velmar {

PermissionData PermissionData::fromMap(const Json& map) {
    json::requireObject(map, "permission");
    PermissionData d;
    d.READ = json::readBool(map, {"READ"});
    d.ADD = json::readBool(map, {"ADD"});
    d.UPDATE = json::readBool(map, {"UPDATE"});
    d.DELETE = json::readBool(map, {"DELETE"});
    return d;
}

Json PermissionData::toMap() const { return Json{{"READ", READ}, {"ADD", ADD}, {"UPDATE", UPDATE}, {"DELETE", DELETE}}; }

// The names differ from toMap in more than case: ADD goes out as "create". With only READ and ADD
// set, the body is read true, create true, update false, delete false.
Json PermissionData::toUpdateMap() const {
    return Json{{"read", READ}, {"create", ADD}, {"update", UPDATE}, {"delete", DELETE}};
}

QString PermissionData::toJson() const { return json::toQString(toMap().dump()); }

PermissionResource PermissionResource::fromMap(const Json& map) {
    json::requireObject(map, "message");
    PermissionResource r;
    r.name = json::readText(map, {"name"});
    // Either key is accepted on reading, but toMap writes only "id", so a record read from "_id"
    // comes back under the other name.
    r.id = json::readText(map, {"id", "_id"});
    r.resource = json::readText(map, {"resource"});
    r.permission = record::readNested<PermissionData>(map, "permission");
    return r;
}

Json PermissionResource::toMap() const {
    using json::write;
    return Json{{"name", write(name)}, {"id", write(id)}, {"resource", write(resource)}, {"permission", permission.toMap()}};
}

QString PermissionResource::toJson() const { return json::toQString(toMap().dump()); }

PermissionPeople PermissionPeople::fromMap(const Json& map) {
    json::requireObject(map, "message");
    PermissionPeople p;
    p.name = json::readText(map, {"name"});
    p.id = json::readText(map, {"id", "_id"});
    // Reads a whole PermissionResource, not just flags, so the module's name and id come along
    // with the rights.
    p.permission = record::readNested<PermissionResource>(map, "permission");
    return p;
}

Json PermissionPeople::toMap() const {
    using json::write;
    return Json{{"name", write(name)}, {"id", write(id)}, {"permission", permission.toMap()}};
}

QString PermissionPeople::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
