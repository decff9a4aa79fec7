/*
 * Converts a roadmap item between the service's JSON and the record. Reading is strict about the
 * modules list and checks it before filling any member, so a bad item throws and no half-read
 * record gets out.
 */
#include "core/features/roadmap/domain/entities/roadmap_entity.h"

#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

RoadmapEntity RoadmapEntity::fromMap(const Json& map) {
    requireObject(map, "roadmap");
    const Json* modules = find(map, {"modules"});
    // A missing key, a null or a single text all throw; an empty list [] passes.
    if (!modules || !modules->is_array()) throw DataFormatError(QStringLiteral("modules"));
    RoadmapEntity r;
    r.name = readText(map, {"name"});
    r.subtitle = readText(map, {"subtitle"});
    r.description = readText(map, {"description"});
    r.modules = readTextList(map, {"modules"});
    r.status = readText(map, {"status"});
    r.prevision = readText(map, {"prevision"});
    // Either spelling is accepted, but toMap writes "id", so an item read with "_id" does not go
    // out under the same key.
    r.id = readText(map, {"id", "_id"});
    r.createdAt = readText(map, {"createdAt"});
    r.updatedAt = readText(map, {"updatedAt"});
    return r;
}

Json RoadmapEntity::toMap() const {
    return Json{{"name", write(name)},           {"subtitle", write(subtitle)}, {"description", write(description)},
                {"modules", write(modules)},     {"status", write(status)},     {"prevision", write(prevision)},
                {"id", write(id)},               {"createdAt", write(createdAt)}, {"updatedAt", write(updatedAt)}};
}

QString RoadmapEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
