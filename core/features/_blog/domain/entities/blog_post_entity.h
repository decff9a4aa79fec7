#pragma once

#include "core/features/_blog/domain/entities/blog_category_entity.h"

namespace velmar {

// One post of the blog, shown as a training article.
struct BlogPostEntity {
    QString title;
    QString content;
    QString excerpt;
    QString slug;
    std::optional<std::vector<BlogCategoryEntity>> categories;
    std::optional<std::vector<BlogCategoryEntity>> tags;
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
    QString toReadableString() const;
    bool operator==(const BlogPostEntity&) const;
};

size_t qHash(const BlogPostEntity& post, size_t seed = 0);

}  // namespace velmar
