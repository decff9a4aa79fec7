#pragma once

#include "core/features/download/domain/entities/download.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new download is sent with; an empty optional text goes as "".
struct NewDownload {
    QString church, cover, description, startTime, title, type, value;
    bool visibility = false;
};

// The church's download materials.
class DownloadApi {
public:
    // visibility none: published and unpublished alike.
    QCoro::Task<ListResponse<Download>> listDashboard(QString id, qint64 skip,
                                                      std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Download> findById(QString id);
    QCoro::Task<Download> insert(NewDownload download);
    QCoro::Task<Download> update(Download download);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
