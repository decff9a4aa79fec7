#pragma once

#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A member's post: devotionals, notes ("note") and posts share the record.
struct PostEntity {
    std::optional<QString> title;
    QString content;
    QString type;
    std::optional<QStringList> tags;
    std::optional<QString> image;
    bool visibility = false;
    bool isPublic = false;  // "public"
    User user;              // the author; a bare id reads as {"id": ...}, none as an empty user
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static PostEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toReadableString() const;
    // The label of a kind ("note" → "Anotação"); an unknown kind as stored, an empty one "Post".
    static QString formatPostType(const QString& type);
    static auto fieldList() {
        return record::fieldsOf(
            "PostEntity",
            record::field("title", &PostEntity::title),
            record::field("content", &PostEntity::content),
            record::field("type", &PostEntity::type),
            record::field("tags", &PostEntity::tags),
            record::field("image", &PostEntity::image),
            record::field("visibility", &PostEntity::visibility),
            record::field("public", &PostEntity::isPublic),
            record::field("user", &PostEntity::user),
            record::field("id", &PostEntity::id),
            record::field("owner", &PostEntity::owner),
            record::field("createdAt", &PostEntity::createdAt),
            record::field("updatedAt", &PostEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PostEntity& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const PostEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
