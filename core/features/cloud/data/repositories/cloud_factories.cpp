#include "core/features/cloud/data/repositories/cloud_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

RemoteUploadUrl makeRemoteGenerateUrlUpload() {
    return RemoteUploadUrl(makeHttpAdapter(), makeApiUrl(QStringLiteral("cloud/v1/get-upload-url")), QStringLiteral("post"));
}

RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& uploadUrl) {
    return RemoteUploadFile(makeHttpAdapter().client(), makeApiUrlExternal(uploadUrl, params));
}

}  // namespace velmar
