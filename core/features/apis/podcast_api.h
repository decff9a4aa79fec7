#pragma once

#include "core/features/media/domain/entities/podcast.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The values a podcast form saves; `church` for a new one, `id` for an update.
struct PodcastFields {
    QString cover, description, title;
    bool visibility = true;
};

// The church's podcasts.
class PodcastApi {
public:
    // visibility none: public and private alike.
    QCoro::Task<ListResponse<Podcast>> listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility);
    QCoro::Task<Podcast> insert(QString church, PodcastFields fields);
    QCoro::Task<Podcast> update(QString id, PodcastFields fields);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
