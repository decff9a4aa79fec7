#pragma once

#include "core/features/cloud/data/usecase/remote_cloud_use_cases.h"
#include "core/features/cloud/data/usecase/remote_upload_file.h"
#include "core/features/cloud/data/usecase/remote_upload_url.h"

namespace velmar {

RemoteListFolders makeRemoteListFolders(const Json& params);
RemoteListFiles makeRemoteListFiles();
RemoteCreateFolder makeRemoteCreateFolder();
RemoteDelete makeRemoteDeleteFile(const QString& church, const QString& fileId);
RemoteDelete makeRemoteDeleteFolder(const QString& church, const QString& folderId);
// GET with ("id", "church") as the query.
RemoteDownloadLink makeRemoteDownloadFile(const Json& params);
RemoteDownloadLink makeRemoteDownloadFolder(const Json& params);
// POST "cloud/v1/get-upload-url".
RemoteUploadUrl makeRemoteGenerateUrlUpload();
// The pre-signed address with the parameters appended (values encoded).
RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& uploadUrl);

}  // namespace velmar
