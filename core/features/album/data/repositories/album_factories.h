#pragma once

#include "core/features/album/data/usecase/remote_album_use_cases.h"

namespace velmar {

// One factory per endpoint of "album/v1/"; the read factories take their query map. The album's
// photos are listed with the cloud drive's file listing at the album's own address.
RemoteListAlbumDashboard makeRemoteListAlbumByChurchDashboard(const Json& params);
RemoteFindAlbum makeRemoteFindAlbum(const Json& params);
RemoteInsertAlbum makeRemoteInsertAlbum();
RemoteUpdateAlbum makeRemoteUpdateAlbum();
RemoteDelete makeRemoteDeleteAlbum(const QString& id);
RemoteListFiles makeRemoteListFilesAlbum();

}  // namespace velmar
