#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A file of the church's private document store. `system` marks documents the service made
// (shown read-only); `tag` is carried along unchanged, `tags` are the user's.
struct DocumentEntity {
    QString type;  // "document" for every record the dashboard creates
    QString link;  // the stored file's address; what a list matches returned records by
    QString title;
    QString church;
    bool system = false;
    std::optional<QString> description;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;
    QString mimeType;
    std::optional<QString> tag;
    std::optional<QStringList> tags;

    static DocumentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "DocumentEntity",
            record::field("type", &DocumentEntity::type),
            record::field("link", &DocumentEntity::link),
            record::field("title", &DocumentEntity::title),
            record::field("church", &DocumentEntity::church),
            record::field("system", &DocumentEntity::system),
            record::field("description", &DocumentEntity::description),
            record::field("id", &DocumentEntity::id),
            record::field("owner", &DocumentEntity::owner),
            record::field("createdAt", &DocumentEntity::createdAt),
            record::field("updatedAt", &DocumentEntity::updatedAt),
            record::field("mimeType", &DocumentEntity::mimeType),
            record::field("tag", &DocumentEntity::tag),
            record::field("tags", &DocumentEntity::tags));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const DocumentEntity& other) const { return record::equal(*this, other); }

    struct Changes {
        std::optional<QString> title, description;
        std::optional<QStringList> tags;
    };
    DocumentEntity copyWith(const Changes& changes) const;
};

inline size_t qHash(const DocumentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
