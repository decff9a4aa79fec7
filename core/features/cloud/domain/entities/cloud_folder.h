/*
 * Holds a folder as a plain value that can be read from JSON, written back, compared, hashed and
 * printed. The static field list pairs key names with members and feeds the shared record helpers,
 * so a new member has to be added there as well as in fromMap and toMap.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One folder of the church's cloud drive.
struct CloudFolder {
    QString id;
    QString displayName;
    std::optional<QString> nameSpace;  // "namespace"; stays absent when the store sends none
    QString parentFolderId;
    QString createdDate;
    QString updatedDate;
    QString state;

    static CloudFolder fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "CloudFolder",
            record::field("id", &CloudFolder::id),
            record::field("displayName", &CloudFolder::displayName),
            record::field("namespace", &CloudFolder::nameSpace),
            record::field("parentFolderId", &CloudFolder::parentFolderId),
            record::field("createdDate", &CloudFolder::createdDate),
            record::field("updatedDate", &CloudFolder::updatedDate),
            record::field("state", &CloudFolder::state));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CloudFolder& other) const { return record::equal(*this, other); }

    // Optional, so that renaming to an empty text differs from not renaming.
    struct Changes {
        std::optional<QString> displayName;
    };
    CloudFolder copyWith(const Changes& changes) const;
};

// Found by argument-dependent lookup, which lets Qt's hash containers use folders as keys together
// with operator==.
inline size_t qHash(const CloudFolder& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

