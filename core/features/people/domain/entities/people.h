#pragma once

#include "core/shared/domain/record_support.h"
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
    static auto fieldList() {
        return record::fieldsOf(
            "People",
            record::field("id", &People::id),
            record::field("name", &People::name),
            record::field("user", &People::user),
            record::field("church", &People::church),
            record::field("role", &People::role),
            record::field("status", &People::status),
            record::field("visibility", &People::visibility),
            record::field("memberSince", &People::memberSince),
            record::field("shutdownDate", &People::shutdownDate));
    }
    QString toString() const { return record::textOf(*this); }
    // One line for the personal-data report.
    QString toReadableString() const;
    bool operator==(const People& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const People& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
