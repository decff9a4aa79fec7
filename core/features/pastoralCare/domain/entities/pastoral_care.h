#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One counselling meeting a church held: when, why, who served and who took part.
struct PastoralCare {
    User servedBy;               // a bare id reads as {"id": ...}
    QList<User> participants;    // in the service's order; each an object or an id
    QString dateOfService;       // as the service sends it
    QString reason;              // a reason name, e.g. "grief"
    QString content;             // the notes
    Church church;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static PastoralCare fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    PastoralCare copyWith(QList<User> participants, std::optional<User> servedBy = std::nullopt,
                          std::optional<QString> dateOfService = std::nullopt,
                          std::optional<QString> reason = std::nullopt,
                          std::optional<QString> content = std::nullopt) const;
    QString toReadableString() const;
    static auto fieldList() {
        return record::fieldsOf(
            "PastoralCare",
            record::field("servedBy", &PastoralCare::servedBy),
            record::field("participants", &PastoralCare::participants),
            record::field("dateOfService", &PastoralCare::dateOfService),
            record::field("reason", &PastoralCare::reason),
            record::field("content", &PastoralCare::content),
            record::field("church", &PastoralCare::church),
            record::field("id", &PastoralCare::id),
            record::field("owner", &PastoralCare::owner),
            record::field("createdAt", &PastoralCare::createdAt),
            record::field("updatedAt", &PastoralCare::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PastoralCare& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const PastoralCare& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with a navigation.
Q_DECLARE_METATYPE(velmar::PastoralCare)
