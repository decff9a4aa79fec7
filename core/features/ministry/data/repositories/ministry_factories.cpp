/*
 * Binds the ministry use cases to their service routes: a factory picks the HTTP method and the
 * path, and returns the ready use case by value. List and find take their query from the caller,
 * while insert and update are made without one.
 */
#include "core/features/ministry/data/repositories/ministry_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using apis::kDelete;
using apis::kGet;
using apis::kPost;
using apis::kPut;
using apis::makeUseCase;

RemoteListMinistries makeRemoteListMinistriesDashboard(const Json& query) {
    return makeUseCase<RemoteListMinistries>(kGet, "ministry/v1/dashboard-list", query);
}
RemoteFindMinistry makeRemoteFindMinistry(const Json& query) {
    return makeUseCase<RemoteFindMinistry>(kGet, "ministry/v1/find", query);
}
RemoteInsertMinistry makeRemoteInsertMinistry() { return makeUseCase<RemoteInsertMinistry>(kPost, "ministry/v1/insert"); }
RemoteUpdateMinistry makeRemoteUpdateMinistry() { return makeUseCase<RemoteUpdateMinistry>(kPut, "ministry/v1/update"); }
RemoteDelete makeRemoteDeleteMinistry(const QString& id) {
    // The double braces build an object, {"id": "<id>"}, and not an array; the QString is
    // converted first because the JSON type holds std::string.
    return makeUseCase<RemoteDelete>(kDelete, "ministry/v1/delete", Json{{"id", json::toStd(id)}});
}

}  // namespace velmar
