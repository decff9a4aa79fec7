#pragma once

#include "core/features/media/domain/entities/sermon.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

namespace velmar {

// The values a sermon form saves; linked records travel as their ids.
struct SermonFields {
    QString audio, description, imgBanner, imgSquare, imgWide, startTime, subtitle, title, video;
    std::optional<QString> channel;
    QStringList download, playlist, scripture, speaker, topic;
    bool visibility = true;
};

// The church's sermons. They are never deleted from this client.
class SermonApi {
public:
    // channelId none: every channel; visibility none: public and private alike.
    QCoro::Task<ListResponse<Sermon>> listByChurchDashboard(QString id, qint64 skip,
                                                            std::optional<QString> channelId = std::nullopt,
                                                            std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Sermon> insert(QString church, SermonFields fields);
    QCoro::Task<Sermon> update(QString id, SermonFields fields);
};

}  // namespace velmar
