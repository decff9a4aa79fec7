#pragma once

#include "core/features/album/domain/entities/album.h"
#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/shared/data/list_response.h"
#include "core/shared/data/list_response_media.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

struct NewAlbum {
    QString church, cover, description, title;
    bool visibility = false;
};

// How the album list is searched and ordered on the service.
struct AlbumQuery {
    std::optional<QString> querySearch;  // none: no search
    QString sortBy = QStringLiteral("_createdDate");  // "title", "_createdDate" or "_updatedDate"
    QString sortOrder = QStringLiteral("desc");        // "asc" or "desc"
    std::optional<bool> visibility;                     // none: every album
};

// The church's photo albums and the photos of their folders.
class AlbumApi {
public:
    QCoro::Task<ListResponse<Album>> listByChurchDashboard(QString id, qint64 skip, AlbumQuery query = {});
    // One cursor page of the album's files (no cursor: the first), by display name.
    QCoro::Task<ListResponseMedia<CloudFile>> listFiles(QString church, std::optional<QString> cursor, QString id,
                                                       QStringList mediaTypes);
    QCoro::Task<Album> findById(QString id);
    QCoro::Task<Album> insert(NewAlbum album);
    QCoro::Task<Album> update(Album album);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
