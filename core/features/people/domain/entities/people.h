#pragma once

#include "core/shared/domain/record_support.h"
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
    static auto fieldList() {
        return record::fieldsOf(
            "People",
            record::field("id", &People::id),
            record::field("name", &People::name),
            record::field("user", &People::user),
            record::field("church", &People::church),
            record::field("role", &People::role),
            record::field("status", &People::status),
            record::field("visibility", &People::visibility));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const People& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const People& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
