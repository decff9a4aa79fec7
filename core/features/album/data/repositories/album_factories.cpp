/*
 * Binds each album request to its HTTP verb and its path under "album/v1/". The two reads get
 * their query map when they are built; insert, update and the file listing are built without one
 * and receive their body when run.
 */
#include "core/features/album/data/repositories/album_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListAlbumDashboard makeRemoteListAlbumByChurchDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListAlbumDashboard>(apis::kGet, "album/v1/dashboard-list", params);
}
RemoteFindAlbum makeRemoteFindAlbum(const Json& params) {
    return apis::makeUseCase<RemoteFindAlbum>(apis::kGet, "album/v1/find", params);
}
RemoteInsertAlbum makeRemoteInsertAlbum() { return apis::makeUseCase<RemoteInsertAlbum>(apis::kPost, "album/v1/insert"); }
RemoteUpdateAlbum makeRemoteUpdateAlbum() { return apis::makeUseCase<RemoteUpdateAlbum>(apis::kPut, "album/v1/update"); }
RemoteDelete makeRemoteDeleteAlbum(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "album/v1/delete", Json{{"id", json::write(id)}});
}
// A POST although it only reads: the cursor, media types and sort order travel in the body that
// AlbumApi::listFiles passes.
RemoteListFiles makeRemoteListFilesAlbum() { return apis::makeUseCase<RemoteListFiles>(apis::kPost, "album/v1/list-files"); }

}  // namespace velmar
