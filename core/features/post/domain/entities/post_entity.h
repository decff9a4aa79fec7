#pragma once

#include "core/features/user/domain/entities/user.h"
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
    QString toString() const;
    QString toReadableString() const;
    // The label of a kind ("note" → "Anotação"); an unknown kind as stored, an empty one "Post".
    static QString formatPostType(const QString& type);
    bool operator==(const PostEntity&) const = default;
};

size_t qHash(const PostEntity& post, size_t seed = 0);

}  // namespace velmar
