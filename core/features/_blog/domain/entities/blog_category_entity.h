/*
 * Holds a blog category as a plain value that is read from JSON, written back to it, compared and
 * hashed. Categories and posts contain lists of each other, so this header only announces the post
 * type and leaves the functions that need it complete to the source file.
 */
#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmar {

// A forward declaration is enough for the vector member below; code that touches the posts must
// include the post header, where the type is complete.
struct BlogPostEntity;

// One category of the blog (a post's tags have the same shape).
struct BlogCategoryEntity {
    QString label;
    QString coverImage;
    QString displayName;
    QString slug;
    qint64 postCount = 0;
    std::optional<QString> description;
    std::optional<QString> fullCategoryPageUrl;
    std::optional<QString> categoryPageUrl;
    std::optional<QString> translationId;
    std::optional<QString> language;
    // No value means the key was missing, while an empty vector means the list was sent empty.
    std::optional<std::vector<BlogPostEntity>> posts;
    std::optional<record::FreeMap> seoData;
    std::optional<QString> id;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static BlogCategoryEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    // Pairs each key with its member. A new field has to be added here, in fromMap() and in
    // toMap(), since each spells out its own list.
    static auto fieldList() {
        return record::fieldsOf(
            "BlogCategoryEntity",
            record::field("label", &BlogCategoryEntity::label),
            record::field("coverImage", &BlogCategoryEntity::coverImage),
            record::field("displayName", &BlogCategoryEntity::displayName),
            record::field("slug", &BlogCategoryEntity::slug),
            record::field("postCount", &BlogCategoryEntity::postCount),
            record::field("description", &BlogCategoryEntity::description),
            record::field("fullCategoryPageUrl", &BlogCategoryEntity::fullCategoryPageUrl),
            record::field("categoryPageUrl", &BlogCategoryEntity::categoryPageUrl),
            record::field("translationId", &BlogCategoryEntity::translationId),
            record::field("language", &BlogCategoryEntity::language),
            record::field("posts", &BlogCategoryEntity::posts),
            record::field("seoData", &BlogCategoryEntity::seoData),
            record::field("id", &BlogCategoryEntity::id),
            record::field("createdAt", &BlogCategoryEntity::createdAt),
            record::field("updatedAt", &BlogCategoryEntity::updatedAt));
    }
    bool operator==(const BlogCategoryEntity&) const;
};

size_t qHash(const BlogCategoryEntity& category, size_t seed = 0);

}  // namespace velmar
