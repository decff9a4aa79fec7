#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// A church's channel, holding its playlists and sermons. Owner and times come only from the
// plain keys; the church arrives as an id, an object or not at all.
struct Channel {
    QString title;
    std::optional<QString> description;
    QString cover;
    bool visibility = false;  // public
    std::optional<Church> church;
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static Channel fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The four edited values with the church, id, owner and times of this channel.
    Channel copyWith(const QString& title, const std::optional<QString>& description, const QString& cover,
                     bool visibility) const;
    static auto fieldList() {
        return record::fieldsOf(
            "Channel",
            record::field("title", &Channel::title),
            record::field("description", &Channel::description),
            record::field("cover", &Channel::cover),
            record::field("visibility", &Channel::visibility),
            record::field("church", &Channel::church),
            record::field("id", &Channel::id),
            record::field("owner", &Channel::owner),
            record::field("createdAt", &Channel::createdAt),
            record::field("updatedAt", &Channel::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Channel& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Channel& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
