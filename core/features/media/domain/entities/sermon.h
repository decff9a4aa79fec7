#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/download/domain/entities/download.h"
#include "core/features/media/domain/entities/channel.h"
#include "core/features/media/domain/entities/playlist.h"
#include "core/features/media/domain/entities/speaker.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A preached message of the church's catalogue. Its church must be there; an absent list is
// not the same as an empty one.
struct Sermon {
    // Held by value and not as an optional, so a default Sermon carries a default Church; the
    // demand for a real one is made in fromMap.
    Church church;
    QString title;
    QString description;
    bool visibility = false;  // public
    QString imgSquare;
    QString imgWide;
    QString imgBanner;
    std::optional<QString> subtitle;
    std::optional<QString> startTime;  // the sermon's date as the service sent it
    std::optional<QString> video;
    std::optional<QString> audio;
    std::optional<Channel> channel;
    // A sermon can have several links, so this is a list of texts, unlike the single link of an
    // online broadcast.
    std::optional<QStringList> link;
    std::optional<QList<Speaker>> speaker;
    // Holds whole playlists, which in turn hold whole sermons. These are values and not pointers,
    // so a sermon owns its own copy of what is nested in it.
    std::optional<QList<Playlist>> playlist;
    std::optional<QList<Topic>> topic;
    std::optional<QList<Download>> download;
    std::optional<QStringList> scripture;
    std::optional<QStringList> tags;
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static Sermon fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Names and members for the record helpers. It is a function with a deduced return type, so
    // its body has to stay in the header, ahead of the code that uses it.
    static auto fieldList() {
        return record::fieldsOf(
            "Sermon",
            record::field("church", &Sermon::church),
            record::field("title", &Sermon::title),
            record::field("description", &Sermon::description),
            record::field("visibility", &Sermon::visibility),
            record::field("imgSquare", &Sermon::imgSquare),
            record::field("imgWide", &Sermon::imgWide),
            record::field("imgBanner", &Sermon::imgBanner),
            record::field("subtitle", &Sermon::subtitle),
            record::field("startTime", &Sermon::startTime),
            record::field("video", &Sermon::video),
            record::field("audio", &Sermon::audio),
            record::field("channel", &Sermon::channel),
            record::field("link", &Sermon::link),
            record::field("speaker", &Sermon::speaker),
            record::field("playlist", &Sermon::playlist),
            record::field("topic", &Sermon::topic),
            record::field("download", &Sermon::download),
            record::field("scripture", &Sermon::scripture),
            record::field("tags", &Sermon::tags),
            record::field("id", &Sermon::id),
            record::field("owner", &Sermon::owner),
            record::field("createdAt", &Sermon::createdAt),
            record::field("updatedAt", &Sermon::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Comparing can descend through playlists into their sermons, so the cost grows with the
    // nesting and not just with the number of fields here.
    bool operator==(const Sermon& other) const { return record::equal(*this, other); }
};

// Inline because the header is included by several source files; without it the linker would see
// duplicate definitions.
inline size_t qHash(const Sermon& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
