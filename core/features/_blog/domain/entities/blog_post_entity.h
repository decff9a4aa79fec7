/*
 * Holds a blog post as a plain value, with its nested categories, tags and related posts stored
 * inside it instead of referenced. It includes the category header, which in turn knows posts only
 * by a forward declaration; that order breaks the cycle between the two types. Copying a post
 * therefore copies the whole tree beneath it.
 */
#pragma once

#include "core/features/_blog/domain/entities/blog_category_entity.h"

namespace velmar {

// One post of the blog, shown as a training article.
struct BlogPostEntity {
    // Plain strings, so a missing title, content, excerpt or slug reads as "" and cannot be told
    // from one sent empty.
    QString title;
    QString content;
    QString excerpt;
    QString slug;
    std::optional<std::vector<BlogCategoryEntity>> categories;
    // An entry sent as a bare id has only its id set, so check displayName before showing it.
    std::optional<std::vector<BlogCategoryEntity>> tags;
    // A post can hold posts because the vector keeps its elements on the heap; a direct member of
    // its own type would not compile.
    std::optional<std::vector<BlogPostEntity>> relatedPosts;
    std::optional<QStringList> hashtags;
    std::optional<record::FreeMap> richContent;
    std::optional<QString> plainContent;
    std::optional<QString> coverImage;
    std::optional<QString> author;
    std::optional<QString> mainCategory;
    std::optional<QString> language;
    std::optional<qint64> viewCount;
    std::optional<qint64> timeToRead;  // minutes
    std::optional<qint64> likeCount;
    std::optional<qint64> commentCount;
    std::optional<bool> featured;
    std::optional<bool> pinned;
    std::optional<bool> coverImageDisplayed;
    std::optional<QString> id;
    std::optional<QString> publishedDate;
    std::optional<QString> lastPublishedDate;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static BlogPostEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    // Text for people, with labels and with empty parts left out; toString() goes through the
    // generic record helper instead.
    QString toReadableString() const;
    // Lists the members by name and pointer. Keep it in step with the declarations above and with
    // fromMap() and toMap(), which are written out separately.
    static auto fieldList() {
        return record::fieldsOf(
            "BlogPostEntity",
            record::field("title", &BlogPostEntity::title),
            record::field("content", &BlogPostEntity::content),
            record::field("excerpt", &BlogPostEntity::excerpt),
            record::field("slug", &BlogPostEntity::slug),
            record::field("categories", &BlogPostEntity::categories),
            record::field("tags", &BlogPostEntity::tags),
            record::field("relatedPosts", &BlogPostEntity::relatedPosts),
            record::field("hashtags", &BlogPostEntity::hashtags),
            record::field("richContent", &BlogPostEntity::richContent),
            record::field("plainContent", &BlogPostEntity::plainContent),
            record::field("coverImage", &BlogPostEntity::coverImage),
            record::field("author", &BlogPostEntity::author),
            record::field("mainCategory", &BlogPostEntity::mainCategory),
            record::field("language", &BlogPostEntity::language),
            record::field("viewCount", &BlogPostEntity::viewCount),
            record::field("timeToRead", &BlogPostEntity::timeToRead),
            record::field("likeCount", &BlogPostEntity::likeCount),
            record::field("commentCount", &BlogPostEntity::commentCount),
            record::field("featured", &BlogPostEntity::featured),
            record::field("pinned", &BlogPostEntity::pinned),
            record::field("coverImageDisplayed", &BlogPostEntity::coverImageDisplayed),
            record::field("id", &BlogPostEntity::id),
            record::field("publishedDate", &BlogPostEntity::publishedDate),
            record::field("lastPublishedDate", &BlogPostEntity::lastPublishedDate),
            record::field("createdAt", &BlogPostEntity::createdAt),
            record::field("updatedAt", &BlogPostEntity::updatedAt));
    }
    bool operator==(const BlogPostEntity&) const;
};

// Must agree with operator==: equal posts need equal hashes, or QHash and QSet lookups would miss
// them.
size_t qHash(const BlogPostEntity& post, size_t seed = 0);

}  // namespace velmar
