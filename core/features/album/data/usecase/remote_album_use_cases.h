#pragma once

#include "core/features/album/domain/entities/album.h"
#include "core/features/cloud/data/usecase/remote_cloud_use_cases.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's albums in "message".
using RemoteListAlbumDashboard = RemotePage<Album>;
// One album in "message": found, inserted or updated as the service stored it.
using RemoteFindAlbum = RemoteRecord<Album>;
using RemoteInsertAlbum = RemoteRecord<Album>;
using RemoteUpdateAlbum = RemoteRecord<Album>;

}  // namespace velmar
