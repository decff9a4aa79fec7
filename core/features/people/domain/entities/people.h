#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A person's link to a church: who, which church, in what role and state.
struct People {
    QString id;
    std::optional<QString> name;
    std::optional<User> user;       // the linked account (a bare id reads as {"id": ...})
    std::optional<Church> church;   // the church as the service sent it (a bare id: {"id": ...})
    std::optional<QString> role;
    std::optional<QString> status;
    std::optional<bool> visibility;
    std::optional<QString> memberSince;   // dates as the service sends them
    std::optional<QString> shutdownDate;  // when the church ended the link

    static People fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    // One line for the personal-data report.
    QString toReadableString() const;
    bool operator==(const People&) const = default;
};

size_t qHash(const People& people, size_t seed = 0);

}  // namespace velmar
