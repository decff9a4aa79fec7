/*
 * Builds the remote use cases for the pastoral-care endpoints: each function ties one HTTP method
 * and one relative path to a use-case type through makeUseCase. Query parameters and the id to
 * delete are bound at this point, while the filtered list, insert and update take no argument, so
 * their payload comes later.
 */
#include "core/features/pastoralCare/data/repositories/pastoral_care_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

// Both list types alias RemotePage<PastoralCare>, so the compiler won't notice if this one and the
// by-user one are swapped.
RemoteListFiltersPastoralCare makeRemoteListPastoralCareByChurchDashboard() {
    return makeUseCase<RemoteListFiltersPastoralCare>(kPost, "pastoral_care/v1/dashboard");
}
RemoteListPastoralCare makeRemoteListPastoralCareByUser(const Json& params) {
    return makeUseCase<RemoteListPastoralCare>(kGet, "pastoral_care/v1/list-by-user", params);
}
RemoteInsertPastoralCare makeRemoteInsertPastoralCare() {
    return makeUseCase<RemoteInsertPastoralCare>(kPost, "pastoral_care/v1/insert");
}
RemoteUpdatePastoralCare makeRemoteUpdatePastoralCare() {
    return makeUseCase<RemoteUpdatePastoralCare>(kPut, "pastoral_care/v1/update");
}
// The service spells this one module name in camel case.
RemoteFindPastoralCare makeRemoteFindPastoralCare(const Json& params) {
    return makeUseCase<RemoteFindPastoralCare>(kGet, "pastoralCare/v1/find", params);
}
RemoteDelete makeRemoteDeletePastoralCare(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "pastoral_care/v1/delete", Json{{"id", json::toStd(id)}});
}
RemoteGetReportPastoralCare makeRemoteGetReportPastoralCare(const Json& params) {
    return makeUseCase<RemoteGetReportPastoralCare>(kGet, "pastoral_care/v1/report", params);
}

}  // namespace velmar
