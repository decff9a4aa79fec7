/*
 * Declares two plain value records, a podcast and an episode, that are filled by fromMap and
 * written by toMap. Their text form, equality and hash come from shared record helpers instead of
 * handwritten code, and fieldList gives those helpers the names and members to walk. A new field
 * therefore has to be added in four places: the member, fromMap, toMap and fieldList.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A church's audio or video show; its episodes are records of their own.
struct Podcast {
    QString title;
    QString description;
    QString cover;
    bool visibility = false;  // public
    QString church;           // the church's id
    // Optional so that a record without an id can be told from one whose id is an empty text.
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Podcast fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Pairs a printed name with a member pointer, in the order the members are declared. A member
    // left out here still compiles, but the record helpers have no way to know of it.
    static auto fieldList() {
        return record::fieldsOf(
            "Podcast",
            record::field("title", &Podcast::title),
            record::field("description", &Podcast::description),
            record::field("cover", &Podcast::cover),
            record::field("visibility", &Podcast::visibility),
            record::field("church", &Podcast::church),
            record::field("id", &Podcast::id),
            record::field("owner", &Podcast::owner),
            record::field("createdAt", &Podcast::createdAt),
            record::field("updatedAt", &Podcast::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Podcast& other) const { return record::equal(*this, other); }
};

// Hash and equality both rest on the record helpers, which keeps them in step: records that
// compare equal must hash alike to work as keys in QHash or QSet.
inline size_t qHash(const Podcast& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One instalment of a podcast. It does not carry the podcast it belongs to.
struct Episode {
    QString title;
    std::optional<QString> description;
    // Absent is a state of its own here, separate from an empty text; the same goes for the video.
    std::optional<QString> audioFile;
    std::optional<QString> videoFile;
    // Starts as false, so an episode built by hand stays hidden until someone sets it.
    bool visibility = false;
    QString church;
    qint64 duration = 0;  // minutes; a decimal from the service is cut
    QString releaseDate;  // as the service stores it
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Episode fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Thirteen entries for what would otherwise be three handwritten walks over the same members.
    // Changing a member's type needs no edit here, since the pointer carries the type.
    static auto fieldList() {
        return record::fieldsOf(
            "Episode",
            record::field("title", &Episode::title),
            record::field("description", &Episode::description),
            record::field("audioFile", &Episode::audioFile),
            record::field("videoFile", &Episode::videoFile),
            record::field("visibility", &Episode::visibility),
            record::field("church", &Episode::church),
            record::field("duration", &Episode::duration),
            record::field("releaseDate", &Episode::releaseDate),
            record::field("id", &Episode::id),
            record::field("owner", &Episode::owner),
            record::field("createdAt", &Episode::createdAt),
            record::field("updatedAt", &Episode::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Episode& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Episode& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
