#include "core/features/people/domain/entities/people.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

namespace {
// The linked account and church come as a record or as a bare id.
std::optional<QString> idOf(const Json& map, const char* key) {
    const Json* v = find(map, {key});
    if (!v) return std::nullopt;
    if (v->is_object()) return readOptText(*v, {"id", "_id"});
    return readOptText(map, {key});
}
}  // namespace

People People::fromMap(const Json& map) {
    requireObject(map, "message");
    People p;
    p.id = readText(map, {"id", "_id"});
    p.name = readOptText(map, {"name"});
    p.user = idOf(map, "user");
    if (const Json* c = find(map, {"church"})) {
        p.church = c->is_object() ? Church::fromMap(*c) : Church::fromMap(Json{{"id", *c}});
    }
    p.role = readOptText(map, {"role"});
    p.status = readOptText(map, {"status"});
    p.visibility = readOptBool(map, {"visibility"});
    return p;
}

Json People::toMap() const {
    return Json{{"id", write(id)},
                {"name", write(name)},
                {"user", write(user)},
                {"church", json::write(church)},
                {"role", write(role)},
                {"status", write(status)},
                {"visibility", write(visibility)}};
}

QString People::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
