#pragma once

#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/features/cloud/domain/entities/cloud_folder.h"
#include "core/shared/data/list_response_media.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET "cloud/v1/list-folders" (the query is in the URL).
using RemoteListFolders = RemoteMediaPage<CloudFolder>;
// POST "cloud/v1/list-files" and the album's "album/v1/list-files".
using RemoteListFiles = RemoteMediaPage<CloudFile>;
// POST "cloud/v1/create-folder": the new folder.
using RemoteCreateFolder = RemoteRecord<CloudFolder>;

}  // namespace velmar
