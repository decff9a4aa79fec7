#pragma once

#include "core/features/cloud/data/usecase/remote_upload_file.h"
#include "core/features/cloud/data/usecase/remote_upload_url.h"

namespace velmar {

RemoteUploadUrl makeRemoteGenerateUrlUpload();
// The upload target: the pre-signed address with the file's parameters added (encoded).
RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& address);

}  // namespace velmar
