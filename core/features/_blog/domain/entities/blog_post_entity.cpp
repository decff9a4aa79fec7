/*
 * Converts blog categories and posts between JSON and value records, and renders a post as
 * readable text. The two fromMap() functions call each other through the nested lists, so one call
 * reads a whole tree: a post, its categories, the posts in those, and so on as deep as the JSON
 * goes. An element of the wrong kind at any depth throws, and the whole read is abandoned with no
 * partial record. Equality, hashing and the debug text are handed to the shared record helpers.
 */
#include "core/features/_blog/domain/entities/blog_post_entity.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

namespace detail_blog_records {
// A nested list: objects read whole; where `idsAllowed`, a text is the id of a record known
// by nothing else.
template <typename T>
std::optional<std::vector<T>> readNestedList(const Json& map, const char* key, bool idsAllowed) {
    // A missing key gives no value, whereas an empty array falls through the loop and gives an
    // empty vector, so callers can tell the two apart.
    const Json* list = find(map, {key});
    if (!list) return std::nullopt;
    if (!list->is_array()) throw_wrong_kind({key});
    std::vector<T> out;
    // With ids allowed, ["a1"] yields one record read from {"id": "a1"}: its id is "a1" and its
    // required texts are empty. With ids not allowed, the same element throws.
    for (const Json& element : *list) {
        if (element.is_object()) out.push_back(T::fromMap(element));
        else if (idsAllowed && element.is_string()) out.push_back(T::fromMap(Json{{"id", element}}));
        else throw_wrong_kind({key});
    }
    return out;
}
}  // namespace detail_blog_records

using namespace detail_blog_records;

// --- category ---------------------------------------------------------------------------

BlogCategoryEntity BlogCategoryEntity::fromMap(const Json& map) {
    // The shape is checked before any key is looked up, because the readers below expect an
    // object.
    requireObject(map, "message");
    BlogCategoryEntity c;
    c.label = readText(map, {"label"});
    c.coverImage = readText(map, {"coverImage"});
    c.displayName = readText(map, {"displayName"});
    c.slug = readText(map, {"slug"});
    // A missing count becomes 0 here, so a category cannot tell "none" from "not sent"; the counts
    // of a post can.
    c.postCount = record::readTruncatedInt(map, {"postCount"}).value_or(0);
    c.description = readOptText(map, {"description"});
    c.fullCategoryPageUrl = readOptText(map, {"fullCategoryPageUrl"});
    c.categoryPageUrl = readOptText(map, {"categoryPageUrl"});
    c.translationId = readOptText(map, {"translationId"});
    c.language = readOptText(map, {"language"});
    // Posts inside a category must be full objects; a bare id throws here, unlike in the lists of
    // a post.
    c.posts = readNestedList<BlogPostEntity>(map, "posts", false);
    c.seoData = record::FreeMap::read(map, "seoData");
    // Either key is accepted on reading, but toMap() writes only "id", so a record read from "_id"
    // comes back under the other name.
    c.id = readOptText(map, {"id", "_id"});
    c.createdAt = readOptText(map, {"createdAt"});
    c.updatedAt = readOptText(map, {"updatedAt"});
    return c;
}

Json BlogCategoryEntity::toMap() const {
    // Each key is present in the result, even when its member holds no value. The count is a plain
    // integer and goes in directly; the other members pass through write().
    return Json{{"label", write(label)},
                {"coverImage", write(coverImage)},
                {"displayName", write(displayName)},
                {"slug", write(slug)},
                {"postCount", postCount},
                {"description", write(description)},
                {"fullCategoryPageUrl", write(fullCategoryPageUrl)},
                {"categoryPageUrl", write(categoryPageUrl)},
                {"translationId", write(translationId)},
                {"language", write(language)},
                {"posts", write(posts)},
                {"seoData", write(seoData)},
                {"id", write(id)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString BlogCategoryEntity::toJson() const { return toQString(toMap().dump()); }

// Out of line: the category and the post hold each other in lists.
QString BlogCategoryEntity::toString() const { return record::textOf(*this); }
bool BlogCategoryEntity::operator==(const BlogCategoryEntity& other) const { return record::equal(*this, other); }
size_t qHash(const BlogCategoryEntity& c, size_t seed) { return record::hashOf(c, seed); }

// --- post -------------------------------------------------------------------------------

BlogPostEntity BlogPostEntity::fromMap(const Json& map) {
    requireObject(map, "message");
    BlogPostEntity p;
    // These four texts are plain strings and become "" when missing; the fields after them keep
    // absence visible as an empty optional.
    p.title = readText(map, {"title"});
    p.content = readText(map, {"content"});
    p.excerpt = readText(map, {"excerpt"});
    p.slug = readText(map, {"slug"});
    // These three lists may mix full objects and bare ids, so a record in them can carry nothing
    // but its id.
    p.categories = readNestedList<BlogCategoryEntity>(map, "categories", true);
    p.tags = readNestedList<BlogCategoryEntity>(map, "tags", true);
    p.relatedPosts = readNestedList<BlogPostEntity>(map, "relatedPosts", true);
    p.hashtags = record::readOptTextList(map, {"hashtags"});
    p.richContent = record::FreeMap::read(map, "richContent");
    p.plainContent = readOptText(map, {"plainContent"});
    p.coverImage = readOptText(map, {"coverImage"});
    p.author = readOptText(map, {"author"});
    p.mainCategory = readOptText(map, {"mainCategory"});
    p.language = readOptText(map, {"language"});
    // Counts stay optional so that a missing one differs from 0, although toReadableString()
    // leaves out both.
    p.viewCount = record::readTruncatedInt(map, {"viewCount"});
    p.timeToRead = record::readTruncatedInt(map, {"timeToRead"});
    p.likeCount = record::readTruncatedInt(map, {"likeCount"});
    p.commentCount = record::readTruncatedInt(map, {"commentCount"});
    p.featured = readOptBool(map, {"featured"});
    p.pinned = readOptBool(map, {"pinned"});
    p.coverImageDisplayed = readOptBool(map, {"coverImageDisplayed"});
    p.id = readOptText(map, {"id", "_id"});
    p.publishedDate = readOptText(map, {"publishedDate"});
    p.lastPublishedDate = readOptText(map, {"lastPublishedDate"});
    p.createdAt = readOptText(map, {"createdAt"});
    p.updatedAt = readOptText(map, {"updatedAt"});
    return p;
}

Json BlogPostEntity::toMap() const {
    return Json{{"title", write(title)},
                {"content", write(content)},
                {"excerpt", write(excerpt)},
                {"slug", write(slug)},
                {"categories", write(categories)},
                {"tags", write(tags)},
                {"relatedPosts", write(relatedPosts)},
                {"hashtags", write(hashtags)},
                {"richContent", write(richContent)},
                {"plainContent", write(plainContent)},
                {"coverImage", write(coverImage)},
                {"author", write(author)},
                {"mainCategory", write(mainCategory)},
                {"language", write(language)},
                {"viewCount", write(viewCount)},
                {"timeToRead", write(timeToRead)},
                {"likeCount", write(likeCount)},
                {"commentCount", write(commentCount)},
                {"featured", write(featured)},
                {"pinned", write(pinned)},
                {"coverImageDisplayed", write(coverImageDisplayed)},
                {"id", write(id)},
                {"publishedDate", write(publishedDate)},
                {"lastPublishedDate", write(lastPublishedDate)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString BlogPostEntity::toJson() const { return toQString(toMap().dump()); }
QString BlogPostEntity::toString() const { return record::textOf(*this); }
bool BlogPostEntity::operator==(const BlogPostEntity& other) const { return record::equal(*this, other); }
size_t qHash(const BlogPostEntity& p, size_t seed) { return record::hashOf(p, seed); }

// Builds the text piece by piece in reading order: title, summary, category, tags, hashtags,
// author, one date, stats and flags. The labels are Portuguese because the text is meant for
// display, unlike toString().
QString BlogPostEntity::toReadableString() const {
    record::ReadableLine line;
    line.add(QString(), title);
    // The excerpt wins; only when it is empty does a shortened form of the content stand in.
    line.add(QString(), excerpt.isEmpty() ? record::ReadableLine::shortened(content) : excerpt);
    line.add(QStringLiteral("Categoria: "), mainCategory);
    // The emptiness test comes before always(), since the label would otherwise appear with
    // nothing after it.
    if (tags && !tags->empty()) {
        QStringList names;
        for (const BlogCategoryEntity& tag : *tags) names << tag.displayName;
        line.always(QStringLiteral("Tags: ") + names.join(QStringLiteral(", ")));
    }
    if (hashtags && !hashtags->isEmpty()) line.always(QStringLiteral("Hashtags: ") + hashtags->join(QStringLiteral(", ")));
    line.add(QStringLiteral("Autor: "), author);
    // Only one date is shown. A missing or empty publication date falls back to the creation date,
    // and the label changes with it.
    if (publishedDate && !publishedDate->isEmpty()) line.date(QStringLiteral("Publicado: "), publishedDate);
    else line.date(QStringLiteral("Criado: "), createdAt);
    QStringList stats;
    // Collects only counts above zero. With 120 views, 0 likes, no comment count and 5 minutes,
    // the list holds two entries and the line reads "Stats: 120 visualizações, 5 min de leitura".
    const auto stat = [&stats](const std::optional<qint64>& count, const char* word) {
        // fromUtf8 matters because some of the words hold accented letters, which a Latin-1
        // conversion would garble.
        if (count && *count > 0) stats << QString::number(*count) + QLatin1Char(' ') + QString::fromUtf8(word);
    };
    stat(viewCount, "visualizações");
    stat(likeCount, "curtidas");
    stat(commentCount, "comentários");
    stat(timeToRead, "min de leitura");
    if (!stats.isEmpty()) line.always(QStringLiteral("Stats: ") + stats.join(QStringLiteral(", ")));
    // A flag that was not sent counts as false, so it is treated like one sent as false.
    return line.flag(featured.value_or(false), QStringLiteral("Destaque"))
        .flag(pinned.value_or(false), QStringLiteral("Fixado")).done();
}

}  // namespace velmar
