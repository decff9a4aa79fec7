/*
 * Wires the upload use cases: the slot request goes through the HTTP adapter to an API path, while
 * the file upload takes the adapter's network client and an external address directly.
 */
#include "core/features/cloud/data/repositories/cloud_upload_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

RemoteUploadUrl makeRemoteGenerateUrlUpload() {
    return RemoteUploadUrl(RemoteRaw(makeHttpAdapter(), makeApiUrl(QStringLiteral("cloud/v1/get-upload-url")),
                                     QStringLiteral("post")));
}

RemoteUploadFile makeRemoteUploadFile(const Json& params, const QString& address) {
    return RemoteUploadFile(makeHttpAdapter().client(), makeApiUrlExternal(address, params));
}

}  // namespace velmar
