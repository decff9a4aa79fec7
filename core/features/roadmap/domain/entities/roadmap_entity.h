#pragma once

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
    QString toString() const;
    bool operator==(const RoadmapEntity&) const = default;

    bool launched() const { return status == QLatin1String("launched"); }
};

size_t qHash(const RoadmapEntity& item, size_t seed = 0);

}  // namespace velmar
