#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// A person's testimony to a church, filed under a category name (e.g. "family").
struct Testimony {
    QString category;
    QString description;
    bool visibility = false;           // public; false: only authorised members see it
    User user;                         // whose it is (a bare id reads as {"id": ...})
    Church church;                     // read the same way
    std::optional<User> validatedBy;   // who approved it for display; none: not approved
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // The fields a caller may replace; none keeps the current value.
    struct Changes {
        std::optional<QString> category, description;
        std::optional<bool> visibility;
        std::optional<User> user;
        std::optional<Church> church;
        std::optional<User> validatedBy;
    };

    static Testimony fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    Testimony copyWith(const Changes& changes) const;
    QString toReadableString() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Testimony",
            record::field("category", &Testimony::category),
            record::field("description", &Testimony::description),
            record::field("visibility", &Testimony::visibility),
            record::field("user", &Testimony::user),
            record::field("church", &Testimony::church),
            record::field("validatedBy", &Testimony::validatedBy),
            record::field("id", &Testimony::id),
            record::field("owner", &Testimony::owner),
            record::field("createdAt", &Testimony::createdAt),
            record::field("updatedAt", &Testimony::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Testimony& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Testimony& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with a navigation.
Q_DECLARE_METATYPE(velmar::Testimony)
