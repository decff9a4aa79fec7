/*
 * Defines a banner as a plain value that fromMap builds, toMap writes out and copyWith duplicates
 * with edits. Text, equality and hash go through the record helpers, for which fieldList pairs
 * names with members. fieldList and the two map conversions are separate lists, so a new field has
 * to be added to each of them.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A highlighted banner of the church's home screen; a tap on it opens `link`.
struct BannerHighlight {
    QString title;
    std::optional<QString> link;
    QString image;
    QString church;
    bool visibility = false;  // published
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static BannerHighlight fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "BannerHighlight",
            record::field("title", &BannerHighlight::title),
            record::field("link", &BannerHighlight::link),
            record::field("image", &BannerHighlight::image),
            record::field("church", &BannerHighlight::church),
            record::field("visibility", &BannerHighlight::visibility),
            record::field("id", &BannerHighlight::id),
            record::field("owner", &BannerHighlight::owner),
            record::field("createdAt", &BannerHighlight::createdAt),
            record::field("updatedAt", &BannerHighlight::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BannerHighlight& other) const { return record::equal(*this, other); }

    // An empty optional keeps the current value, so a visibility of false is a real change and
    // hides the banner.
    struct Changes {
        std::optional<QString> title, link, image;
        std::optional<bool> visibility;
    };
    BannerHighlight copyWith(const Changes& changes) const;
};

// Has to agree with ==, because QHash and QSet find a key only if equal banners hash alike.
inline size_t qHash(const BannerHighlight& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
