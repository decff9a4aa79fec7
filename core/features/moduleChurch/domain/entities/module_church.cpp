/*
 * Converts a church's installed module between JSON and ModuleChurch, leaving the nested catalogue
 * module to Module's own fromMap and toMap. The reply may name that module by a bare id, but toMap
 * writes it as an object in either case.
 */
#include "core/features/moduleChurch/domain/entities/module_church.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

ModuleChurch ModuleChurch::fromMap(const Json& map) {
    requireObject(map, "moduleChurch");
    ModuleChurch r;
    r.title = readText(map, {"title"});
    r.description = readText(map, {"description"});
    const Json* module = find(map, {"module"});
    // The record means nothing without its module, so a missing one fails the whole read with the
    // key's name in the error.
    if (!module) throw DataFormatError(QStringLiteral("module"));
    // The reply {"module": "m1"} gives a module with id "m1", an empty title and no url, so
    // pressing it would open nothing.
    if (module->is_string()) r.module.id = toQString(module->get<std::string>());
    else r.module = Module::fromMap(*module);
    r.church = readText(map, {"church"});
    r.icon = readText(map, {"icon"});
    r.displayType = readOptText(map, {"displayType"});
    r.optionsDisplayType = record::readOptTextList(map, {"optionsDisplayType"});
    r.index = record::readTruncatedInt(map, {"index"});
    r.id = readOptText(map, {"id", "_id"});
    r.owner = readText(map, {"owner", "_owner"});
    // Any of the three spellings fills the field; toMap uses the first.
    r.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    r.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return r;
}

Json ModuleChurch::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["module"] = module.toMap();
    map["church"] = write(church);
    map["icon"] = write(icon);
    map["displayType"] = write(displayType);
    map["optionsDisplayType"] = json::write(optionsDisplayType);
    map["index"] = json::write(index);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString ModuleChurch::toJson() const { return toQString(toMap().dump()); }

// Only the church's own title, description and icon can change here; the module, church and id are
// copied as they are.
ModuleChurch ModuleChurch::copyWith(const Changes& c) const {
    ModuleChurch copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.icon) copy.icon = *c.icon;
    return copy;
}

}  // namespace velmar
