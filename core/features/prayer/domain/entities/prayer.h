#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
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
    QString toReadableString() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Prayer",
            record::field("title", &Prayer::title),
            record::field("description", &Prayer::description),
            record::field("user", &Prayer::user),
            record::field("church", &Prayer::church),
            record::field("validatedBy", &Prayer::validatedBy),
            record::field("visibility", &Prayer::visibility),
            record::field("id", &Prayer::id),
            record::field("owner", &Prayer::owner),
            record::field("createdAt", &Prayer::createdAt),
            record::field("updatedAt", &Prayer::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Prayer& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Prayer& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with a navigation.
Q_DECLARE_METATYPE(velmar::Prayer)
