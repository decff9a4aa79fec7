/*
 * Builds the queries and bodies of the album requests and runs them through the use cases of
 * album_factories. The album list is paged by an offset and the photo list by a cursor, so the two
 * paging schemes can't be mixed.
 */
#include "core/features/apis/album_api.h"

#include "core/features/album/data/repositories/album_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

// The page size is fixed at 30, so a caller walks the list with skip 0, 30, 60. An unset
// visibility or search text still has its key in the query.
QCoro::Task<ListResponse<Album>> AlbumApi::listByChurchDashboard(QString id, qint64 skip, AlbumQuery q) {
    return apis::run(makeRemoteListAlbumByChurchDashboard(Json{{"id", write(id)},
                                                               {"skip", skip},
                                                               {"limit", 30},
                                                               {"visibility", write(q.visibility)},
                                                               {"querySearch", write(q.querySearch)},
                                                               {"sortBy", write(q.sortBy)},
                                                               {"sortOrder", write(q.sortOrder)}}));
}

// Pass no cursor for the first page, then the one that belongs to the next page. The search,
// context and privacy keys are sent as explicit nulls, and the order is fixed to ascending display
// name.
QCoro::Task<ListResponseMedia<CloudFile>> AlbumApi::listFiles(QString church, std::optional<QString> cursor, QString id,
                                                             QStringList mediaTypes) {
    const Json body{{"church", write(church)},   {"id", write(id)},      {"cursor", write(cursor)},
                    {"limit", 30},               {"mediaTypes", write(mediaTypes)},
                    {"searchQuery", nullptr},    {"sort", "displayName"}, {"ascending", true},
                    {"context", nullptr},        {"isPrivate", nullptr}};
    return apis::run(makeRemoteListFilesAlbum(), body);
}

QCoro::Task<Album> AlbumApi::findById(QString id) { return apis::run(makeRemoteFindAlbum(Json{{"id", write(id)}})); }

QCoro::Task<Album> AlbumApi::insert(NewAlbum a) {
    const Json body{{"cover", write(a.cover)},
                    {"church", write(a.church)},
                    {"title", write(a.title)},
                    {"description", write(a.description)},
                    {"visibility", a.visibility}};
    return apis::run(makeRemoteInsertAlbum(), body);
}

// Sends every field of the album, folderId included, so build the argument with copyWith on a
// loaded album.
QCoro::Task<Album> AlbumApi::update(Album album) { return apis::run(makeRemoteUpdateAlbum(), album.toMap()); }

QCoro::Task<bool> AlbumApi::remove(QString id) { return apis::run(makeRemoteDeleteAlbum(id)); }

}  // namespace velmar
