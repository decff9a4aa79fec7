#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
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
    QString toString() const;
    QString toReadableString() const;
    bool operator==(const PastoralCare&) const = default;
};

size_t qHash(const PastoralCare& care, size_t seed = 0);

}  // namespace velmar
