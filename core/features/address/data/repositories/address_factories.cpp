/*
 * Assembles each remote address use case from an HTTP adapter and an endpoint URL, plus a verb for
 * all but the delete. Query values are handed to the URL builder when the object is made, so
 * another query needs another object.
 */
#include "core/features/address/data/repositories/address_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

namespace {
// With no params the URL builder gets an empty object, as for insert and update. Keep paths to
// ASCII, since they are read as Latin-1.
QString addressUrl(const char* path, const Json& params = Json::object()) {
    return makeApiUrl(QString::fromLatin1(path), params);
}
const QString kAddressGet = QStringLiteral("get");
}  // namespace

RemoteGetAddress makeRemoteGetAddressByPostalCode(const Json& params) {
    return {makeHttpAdapter(), addressUrl("address/v1/consult", params), kAddressGet};
}
RemoteGetAddress makeRemoteFindAddressByChurchId(const Json& params) {
    return {makeHttpAdapter(), addressUrl("address/v1/find-by-church", params), kAddressGet};
}
RemoteGetAddress makeRemoteFindAddress(const Json& params) {
    return {makeHttpAdapter(), addressUrl("address/v1/find", params), kAddressGet};
}
RemoteListAddress makeRemoteListAddressByUser(const Json& params) {
    return {makeHttpAdapter(), addressUrl("address/v1/list-by-user", params), kAddressGet};
}
RemoteListAddress makeRemoteListAddressByPeople(const Json& params) {
    return {makeHttpAdapter(), addressUrl("address/v1/list-by-people", params), kAddressGet};
}
RemoteInsertAddress makeRemoteInsertAddress() {
    return {makeHttpAdapter(), addressUrl("address/v1/insert"), QStringLiteral("post")};
}
RemoteUpdateAddress makeRemoteUpdateAddress() {
    return {makeHttpAdapter(), addressUrl("address/v1/update"), QStringLiteral("put")};
}
// The id goes in as a query parameter rather than a body, and no verb is passed here.
RemoteDelete makeRemoteDeleteAddress(const QString& id) {
    return {makeHttpAdapter(), addressUrl("address/v1/delete", Json{{"id", id.toStdString()}})};
}

}  // namespace velmar
