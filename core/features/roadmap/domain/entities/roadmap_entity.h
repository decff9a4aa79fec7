#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace velmar {

// One item of the product roadmap; status "launched" marks a feature that is out.
struct RoadmapEntity {
    QString name;
    QString subtitle;
    QString description;  // plain text, HTML or markdown
    QStringList modules;  // required: an item without the list cannot be read
    QString status;       // "planned", "working", "pre_launch", "launched" or anything else
    QString prevision;    // expected delivery, shown as it comes
    QString id;
    QString createdAt;
    QString updatedAt;

    static RoadmapEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "RoadmapEntity",
            record::field("name", &RoadmapEntity::name),
            record::field("subtitle", &RoadmapEntity::subtitle),
            record::field("description", &RoadmapEntity::description),
            record::field("modules", &RoadmapEntity::modules),
            record::field("status", &RoadmapEntity::status),
            record::field("prevision", &RoadmapEntity::prevision),
            record::field("id", &RoadmapEntity::id),
            record::field("createdAt", &RoadmapEntity::createdAt),
            record::field("updatedAt", &RoadmapEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RoadmapEntity& other) const { return record::equal(*this, other); }

    bool launched() const { return status == QLatin1String("launched"); }
};

inline size_t qHash(const RoadmapEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels to the details sheet.
Q_DECLARE_METATYPE(velmar::RoadmapEntity)
