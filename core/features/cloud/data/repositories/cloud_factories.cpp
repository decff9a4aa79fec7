#include "core/features/cloud/data/repositories/cloud_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteUploadUrl makeRemoteGenerateUrlUpload() { return makeUseCase<RemoteUploadUrl>(kPost, "cloud/v1/get-upload-url"); }
RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& uploadUrl) {
    return makeUseCase<RemoteUploadFile>(kPost, ExternalUrl{uploadUrl}, params);
}

}  // namespace velmar
