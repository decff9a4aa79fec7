#pragma once

#include "core/features/download/domain/entities/download.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's downloads in "message".
using RemoteListDownloads = RemotePage<Download>;
// One download in "message": found, inserted or updated as the service stored it.
using RemoteFindDownload = RemoteRecord<Download>;
using RemoteInsertDownload = RemoteRecord<Download>;
using RemoteUpdateDownload = RemoteRecord<Download>;

}  // namespace velmar
