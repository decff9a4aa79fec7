/*
 * Defines the news record shared by the list, find, insert and update use cases. It is a plain
 * value: fromMap builds it from a reply, copyWith makes an edited copy and leaves the original
 * untouched, and toMap gives the JSON form.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A news item of the church; `publishedBy` is filled by the service and sent back unchanged.
struct News {
    QString title;
    std::optional<QString> subtitle;
    QString content;
    std::optional<QString> image;  // the cover's address
    QString church;
    QString publishedBy;
    // A News built in code starts unpublished until this is set.
    bool visibility = false;  // published
    std::optional<QString> id;
    QString owner;
    // Kept as the text the service sent, with no date parsing, so it goes back in the same form.
    QString createdAt;
    QString updatedAt;

    static News fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Comparison, text and hash below name no fields themselves, so a field added to the record
    // needs a row here besides its lines in fromMap and toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "News",
            record::field("title", &News::title),
            record::field("subtitle", &News::subtitle),
            record::field("content", &News::content),
            record::field("image", &News::image),
            record::field("church", &News::church),
            record::field("publishedBy", &News::publishedBy),
            record::field("visibility", &News::visibility),
            record::field("id", &News::id),
            record::field("owner", &News::owner),
            record::field("createdAt", &News::createdAt),
            record::field("updatedAt", &News::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const News& other) const { return record::equal(*this, other); }

    // The fields the details page edits; none keeps the current value.
    struct Changes {
        std::optional<QString> title, subtitle, content, image;
        std::optional<bool> visibility;
    };
    News copyWith(const Changes& changes) const;
};

// Equal items must give equal hashes under the same seed, or a QHash keyed by News would miss
// them.
inline size_t qHash(const News& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
