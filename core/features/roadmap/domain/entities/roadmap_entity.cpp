#include "core/features/roadmap/domain/entities/roadmap_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

RoadmapEntity RoadmapEntity::fromMap(const Json& map) {
    requireObject(map, "roadmap");
    return {readText(map, {"id", "_id"}), readText(map, {"name"}), readText(map, {"subtitle"}),
            readTextList(map, {"modules"}), readText(map, {"status"})};
}

Json RoadmapEntity::toMap() const {
    return Json{{"id", write(id)}, {"name", write(name)}, {"subtitle", write(subtitle)},
                {"modules", json::write(modules)}, {"status", write(status)}};
}

QString RoadmapEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
