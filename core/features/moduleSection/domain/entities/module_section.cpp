/*
 * Converts a dashboard section between JSON and ModuleSection, passing its modules to Module for
 * their own conversion. Order is kept in both directions, since the list is drawn as it stands.
 */
#include "core/features/moduleSection/domain/entities/module_section.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

ModuleSection ModuleSection::fromMap(const Json& map) {
    requireObject(map, "moduleSection");
    ModuleSection s;
    s.title = readOptText(map, {"title"});
    s.description = readOptText(map, {"description"});
    s.icon = readOptText(map, {"icon"});
    s.widget = readText(map, {"widget"});
    s.screen = readText(map, {"screen"});
    // A section without an index gets 0, so it cannot be told from one sent with 0; Module keeps
    // the same field as none.
    s.index = record::readTruncatedInt(map, {"index"}).value_or(0);
    // complementaryOf is not used for this list, so its rule for bare ids does not apply here.
    s.module = readList<Module>(map, {"module"});
    s.id = readOptText(map, {"id", "_id"});
    s.owner = readText(map, {"owner", "_owner"});
    s.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    s.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return s;
}

// The modules are written in list order, and a section with none gives an empty array, not null.
Json ModuleSection::toMap() const {
    Json modules = Json::array();
    for (const Module& m : module) modules.push_back(m.toMap());
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["icon"] = write(icon);
    map["widget"] = write(widget);
    map["screen"] = write(screen);
    map["index"] = index;
    map["module"] = modules;
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["createdAt"] = write(createdAt);
    map["updatedAt"] = write(updatedAt);
    return map;
}

QString ModuleSection::toJson() const { return toQString(toMap().dump()); }

// title, description and icon are optional in the record too, so the change is stored whole; the
// others are unwrapped. A given module list replaces the old one entirely: an empty list removes
// all modules, while none keeps them.
ModuleSection ModuleSection::copyWith(const Changes& c) const {
    ModuleSection copy = *this;
    if (c.title) copy.title = c.title;
    if (c.description) copy.description = c.description;
    if (c.icon) copy.icon = c.icon;
    if (c.widget) copy.widget = *c.widget;
    if (c.screen) copy.screen = *c.screen;
    if (c.index) copy.index = *c.index;
    if (c.module) copy.module = *c.module;
    return copy;
}

}  // namespace velmar
