#pragma once

#include "core/features/media/domain/entities/playlist.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

namespace velmar {

// The values a playlist form saves; the sermons travel as their ids.
struct PlaylistFields {
    QString cover, description, title;
    QStringList sermon;
    bool visibility = true;
};

// The church's playlists (series of sermons). No find and no delete exist.
class PlaylistApi {
public:
    // channelId none: every channel; visibility none: public and private alike.
    QCoro::Task<ListResponse<Playlist>> listByChurchDashboard(QString id, qint64 skip,
                                                              std::optional<QString> channelId = std::nullopt,
                                                              std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Playlist> insert(QString church, QString channel, PlaylistFields fields);
    // Neither the church nor the channel changes.
    QCoro::Task<Playlist> update(QString id, PlaylistFields fields);
};

}  // namespace velmar
