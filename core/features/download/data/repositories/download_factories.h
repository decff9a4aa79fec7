#pragma once

#include "core/features/download/data/usecase/remote_download_use_cases.h"

namespace velmar {

// One factory per endpoint of "download/v1/"; the read factories take their query map.
RemoteListDownloads makeRemoteListDownloadsDashboard(const Json& params);
RemoteFindDownload makeRemoteFindDownload(const Json& params);
RemoteInsertDownload makeRemoteInsertDownload();
RemoteUpdateDownload makeRemoteUpdateDownload();
RemoteDelete makeRemoteDeleteDownload(const QString& id);

}  // namespace velmar
