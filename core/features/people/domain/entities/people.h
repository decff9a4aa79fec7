#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A person's link to a church: who, which church, in what role and state.
struct People {
    QString id;
    std::optional<QString> name;
    std::optional<QString> user;    // the linked account's id
    std::optional<Church> church;   // the church as the service sent it (a bare id: {"id": ...})
    std::optional<QString> role;
    std::optional<QString> status;
    std::optional<bool> visibility;

    static People fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const People&) const = default;
};

size_t qHash(const People& people, size_t seed = 0);

}  // namespace velmar
