#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A file or an external link a church offers its members to fetch (also embedded in sermons,
// which compare downloads field by field).
struct Download {
    QString title;
    QString description;
    QString type;   // "file": an uploaded file; "link": an external link
    QString value;  // the stored file's address or the link
    std::optional<QString> cover;
    std::optional<QString> startTime;
    QString church;
    bool visibility = false;  // published
    std::optional<QString> id;  // none until the service stores it
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Download fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Download",
            record::field("title", &Download::title),
            record::field("description", &Download::description),
            record::field("type", &Download::type),
            record::field("value", &Download::value),
            record::field("cover", &Download::cover),
            record::field("startTime", &Download::startTime),
            record::field("church", &Download::church),
            record::field("visibility", &Download::visibility),
            record::field("id", &Download::id),
            record::field("owner", &Download::owner),
            record::field("createdAt", &Download::createdAt),
            record::field("updatedAt", &Download::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Download& other) const { return record::equal(*this, other); }

    // The fields the details page edits; none keeps the current value.
    struct Changes {
        std::optional<QString> title, description, type, value, cover, startTime;
        std::optional<bool> visibility;
    };
    Download copyWith(const Changes& changes) const;
};

inline size_t qHash(const Download& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
