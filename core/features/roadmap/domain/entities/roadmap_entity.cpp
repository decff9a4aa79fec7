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
                {"modules", record::write(modules)}, {"status", write(status)}};
}

QString RoadmapEntity::toJson() const { return toQString(toMap().dump()); }

QString RoadmapEntity::toString() const {
    return record::TextForm("RoadmapEntity").add("id", id).add("name", name).add("subtitle", subtitle)
        .add("modules", modules).add("status", status).done();
}

size_t qHash(const RoadmapEntity& r, size_t seed) {
    return record::Hasher(seed).add(r.id).add(r.name).add(r.subtitle).add(r.modules).add(r.status).done();
}

}  // namespace velmar
