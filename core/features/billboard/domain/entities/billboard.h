/*
 * Defines a church notice as a copyable value. fromMap and toMap handle the JSON side, while
 * toString, == and qHash hand the record to shared helpers that fieldList serves with names and
 * members. A new field therefore needs an entry in fieldList as well as in both conversions.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A notice of the church's billboard.
struct Billboard {
    QString title;
    QString description;
    QString church;
    bool visibility = false;  // published
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Billboard fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Billboard",
            record::field("title", &Billboard::title),
            record::field("description", &Billboard::description),
            record::field("church", &Billboard::church),
            record::field("visibility", &Billboard::visibility),
            record::field("id", &Billboard::id),
            record::field("owner", &Billboard::owner),
            record::field("createdAt", &Billboard::createdAt),
            record::field("updatedAt", &Billboard::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Billboard& other) const { return record::equal(*this, other); }

    // What copyWith may change; church, id, owner and the dates have no entry and stay as they
    // are.
    struct Changes {
        std::optional<QString> title, description;
        std::optional<bool> visibility;
    };
    Billboard copyWith(const Changes& changes) const;
};

// Goes with ==, so that equal notices land on the same key in a QHash or QSet.
inline size_t qHash(const Billboard& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
