#include "core/features/user/data/repositories/user_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

RemoteFindUser makeRemoteFindUser(const Json& params) {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("users/v1/find"), params), QStringLiteral("get")};
}

RemoteUpdateUser makeRemoteUpdateUser() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("users/v1/update")), QStringLiteral("put")};
}

RemoteGetPersonalDataUser makeRemoteRequestMyData() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("users/v1/request-my-data")), QStringLiteral("post")};
}

RemoteDelete makeRemoteDeleteAccountUser() {
    return {makeHttpAdapter(), makeApiUrl(QStringLiteral("users/v1/delete-account"))};
}

}  // namespace velmar
