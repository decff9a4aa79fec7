#pragma once

#include "core/features/media/domain/entities/channel.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmar {

struct Sermon;

// A series of sermons inside one channel. Sermons and playlists hold each other, so the
// sermons live in a std::vector (it accepts the type before it is complete) and the
// comparisons are defined where both are known.
struct Playlist {
    QString title;
    std::optional<QString> description;
    QString cover;
    bool visibility = false;  // public
    QString church;           // the church's id
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;
    Channel channel;  // always there: an id alone or nothing reads as a channel
    std::vector<Sermon> sermons;

    static Playlist fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Playlist",
            record::field("title", &Playlist::title),
            record::field("description", &Playlist::description),
            record::field("cover", &Playlist::cover),
            record::field("visibility", &Playlist::visibility),
            record::field("church", &Playlist::church),
            record::field("id", &Playlist::id),
            record::field("owner", &Playlist::owner),
            record::field("createdAt", &Playlist::createdAt),
            record::field("updatedAt", &Playlist::updatedAt),
            record::field("channel", &Playlist::channel),
            record::field("sermons", &Playlist::sermons));
    }
    QString toString() const;
    bool operator==(const Playlist& other) const;
};

size_t qHash(const Playlist& r, size_t seed = 0);

}  // namespace velmar

#include "core/features/media/domain/entities/sermon.h"
