/*
 * Defines the album as a plain value that can be read from JSON, written back, printed, compared
 * and hashed. Edits go through copyWith, which returns a new album and leaves the original as it
 * was.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A photo album; its photos are the image files of the cloud-drive folder `folderId`, which the
// service assigns and the client sends back unchanged.
struct Album {
    QString title;
    QString description;
    QString cover;
    QString folderId;
    bool visibility = false;  // published
    QString church;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Album fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Pairs each member with its name for the record helpers. A new member has to be added here
    // and also in fromMap and toMap, which list the fields by hand.
    static auto fieldList() {
        return record::fieldsOf(
            "Album",
            record::field("title", &Album::title),
            record::field("description", &Album::description),
            record::field("cover", &Album::cover),
            record::field("folderId", &Album::folderId),
            record::field("visibility", &Album::visibility),
            record::field("church", &Album::church),
            record::field("id", &Album::id),
            record::field("owner", &Album::owner),
            record::field("createdAt", &Album::createdAt),
            record::field("updatedAt", &Album::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Album& other) const { return record::equal(*this, other); }

    // Holds just the four values a user may edit; an unset one means "keep", which is why
    // visibility is optional here and a plain bool in Album.
    struct Changes {
        std::optional<QString> title, description, cover;
        std::optional<bool> visibility;
    };
    Album copyWith(const Changes& changes) const;
};

inline size_t qHash(const Album& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
