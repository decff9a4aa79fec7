#pragma once

#include "core/features/media/domain/entities/podcast.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The values an episode form saves; files not chosen go as "".
struct EpisodeFields {
    QString audioFile, description, releaseDate, title, videoFile;
    qint64 duration = 0;
    bool visibility = true;
};

// A podcast's episodes.
class EpisodeApi {
public:
    // visibility none: public and private alike.
    QCoro::Task<ListResponse<Episode>> listByPodcastDashboard(QString church, QString podcast, qint64 skip,
                                                              std::optional<bool> visibility);
    QCoro::Task<Episode> insert(QString church, QString podcast, EpisodeFields fields);
    QCoro::Task<Episode> update(QString id, EpisodeFields fields);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
