/*
 * Pairs each testimony use case with its HTTP verb and service path. The reads hand on the
 * caller's params as given, so paging and filters are the caller's choice. Insert and update start
 * without parameters, and delete builds its own from the id.
 */
#include "core/features/testimony/data/repositories/testimony_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteInsertTestimony makeRemoteInsertTestimony() { return makeUseCase<RemoteInsertTestimony>(kPost, "testimony/v1/insert"); }
RemoteUpdateTestimony makeRemoteUpdateTestimony() { return makeUseCase<RemoteUpdateTestimony>(kPut, "testimony/v1/update"); }
RemoteListTestimony makeRemoteListTestimonyByChurchDashboard(const Json& params) {
    return makeUseCase<RemoteListTestimony>(kGet, "testimony/v1/dashboard-list", params);
}
// Differs from the dashboard list by its path alone; no user is added to params here.
RemoteListTestimony makeRemoteListTestimonyByUser(const Json& params) {
    return makeUseCase<RemoteListTestimony>(kGet, "testimony/v1/list-by-user", params);
}
RemoteFindTestimony makeRemoteFindTestimony(const Json& params) {
    return makeUseCase<RemoteFindTestimony>(kGet, "testimony/v1/find", params);
}
// The id travels as a request parameter, not as part of the path.
RemoteDelete makeRemoteDeleteTestimony(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "testimony/v1/delete", Json{{"id", json::toStd(id)}});
}
RemoteGetTestimonyReport makeRemoteGetTestimonyReport(const Json& params) {
    return makeUseCase<RemoteGetTestimonyReport>(kGet, "testimony/v1/report", params);
}

}  // namespace velmar
