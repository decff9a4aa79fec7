#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A member's prayer request to a church.
struct Prayer {
    QString title;
    QString description;
    User user;                           // the member who asked (a bare id reads as {"id": ...})
    Church church;                       // the church it was sent to, read the same way
    std::optional<QString> validatedBy;  // who marked it as prayed; none or empty: not yet
    bool visibility = false;             // made public by the member
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Prayer fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    Prayer copyWith(std::optional<Church> church, std::optional<QString> validatedBy) const;
    QString toString() const;
    QString toReadableString() const;
    bool operator==(const Prayer&) const = default;
};

size_t qHash(const Prayer& prayer, size_t seed = 0);

}  // namespace velmar
