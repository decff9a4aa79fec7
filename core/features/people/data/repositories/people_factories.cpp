/*
 * Builds the remote use cases for people, each bound to its HTTP method and its path under
 * "peoples/v1". Several factories return the same type and differ only in method, path and query,
 * so the reply is read alike while the request changes. Queries are fixed when the object is made,
 * so a different filter needs a new object.
 */
#include "core/features/people/data/repositories/people_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using apis::makeUseCase;

RemoteListPeoples makeRemoteListPeoples() {
    return makeUseCase<RemoteListPeoples>(apis::kPost, "peoples/v1/list-by-church");
}
RemoteListPeoples makeRemoteListPendingsPeoplesInChurch(const Json& query) {
    return makeUseCase<RemoteListPeoples>(apis::kGet, "peoples/v1/pending-users", query);
}
RemoteListPeoples makeRemoteListPeoplesWithoutPermissions(const Json& query) {
    return makeUseCase<RemoteListPeoples>(apis::kGet, "peoples/v1/list-by-church-without-permissions", query);
}
RemoteListPeoples makeRemoteListConnectionsByUser(const Json& query) {
    return makeUseCase<RemoteListPeoples>(apis::kGet, "peoples/v1/connections", query);
}
RemoteInsertPeople makeRemoteInsertPeople() {
    return makeUseCase<RemoteInsertPeople>(apis::kPost, "peoples/v1/insert");
}
RemoteInsertPeople makeRemoteUpdatePeople() {
    // Same type as the insert, but sent as PUT to its own path.
    return makeUseCase<RemoteInsertPeople>(apis::kPut, "peoples/v1/update");
}
RemoteInsertPeople makeRemoteLinkPeople() {
    return makeUseCase<RemoteInsertPeople>(apis::kPost, "peoples/v1/link");
}
RemoteDelete makeRemoteUnlinkPeople(const QString& id) {
    // The id goes into the query, so the returned object serves this one link only.
    return makeUseCase<RemoteDelete>(apis::kDelete, "peoples/v1/unlink", Json{{"id", json::write(id)}});
}
RemoteFindPeople makeRemoteFindPeople(const Json& query) {
    return makeUseCase<RemoteFindPeople>(apis::kGet, "peoples/v1/find", query);
}
RemoteCheckIfPeopleExists makeRemoteCheckIfPeopleExists() {
    return makeUseCase<RemoteCheckIfPeopleExists>(apis::kPost, "peoples/v1/check-if-exists");
}
RemoteInsertPeople makeRemoteGenerateToken() {
    return makeUseCase<RemoteInsertPeople>(apis::kPost, "peoples/v1/generate-token");
}

// records
RemoteGetPeopleImportResult makeRemoteImportPeopleChurch() {
    return makeUseCase<RemoteGetPeopleImportResult>(apis::kPost, "peoples/v1/import");
}

RemoteDelete makeRemoteRequestConnection() {
    // The query is empty. The answer mode is passed explicitly here, unlike in
    // makeRemoteUnlinkPeople, which keeps the default.
    return apis::makeUseCase<RemoteDelete>(apis::kPost, "peoples/v1/request-connection", Json::object(), {},
                                           RemoteDelete::Answer::asIs);
}

}  // namespace velmar
