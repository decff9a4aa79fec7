#pragma once

#include "core/features/cloud/data/usecase/remote_upload_file.h"
#include "core/features/cloud/data/usecase/remote_upload_url.h"

namespace velmar {

// POST "cloud/v1/get-upload-url".
RemoteUploadUrl makeRemoteGenerateUrlUpload();
// The pre-signed address with the parameters appended (values encoded).
RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& uploadUrl);

}  // namespace velmar
