#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>
#include <QStringList>

namespace velmar {

// One item of the product roadmap; status "launched" marks a feature that is out.
struct RoadmapEntity {
    QString id;
    QString name;
    QString subtitle;
    QStringList modules;
    QString status;

    static RoadmapEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "RoadmapEntity",
            record::field("id", &RoadmapEntity::id),
            record::field("name", &RoadmapEntity::name),
            record::field("subtitle", &RoadmapEntity::subtitle),
            record::field("modules", &RoadmapEntity::modules),
            record::field("status", &RoadmapEntity::status));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RoadmapEntity& other) const { return record::equal(*this, other); }

    bool launched() const { return status == QLatin1String("launched"); }
};

inline size_t qHash(const RoadmapEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
