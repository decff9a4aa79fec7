/*
 * Builds the donation option use cases from an HTTP method and a path; the list takes its query
 * from the caller, insert and update add nothing, and the removal carries the id.
 */
#include "core/features/donation/data/repositories/donation_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListDonations makeRemoteListDonationsDashboard(const Json& params) {
    return makeUseCase<RemoteListDonations>(kGet, "donation/v1/dashboard-list", params);
}
RemoteInsertDonation makeRemoteInsertDonation() { return makeUseCase<RemoteInsertDonation>(kPost, "donation/v1/insert"); }
RemoteUpdateDonation makeRemoteUpdateDonation() { return makeUseCase<RemoteUpdateDonation>(kPut, "donation/v1/update"); }
RemoteDelete makeRemoteDeleteDonation(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "donation/v1/delete", Json{{"id", json::toStd(id)}});
}

}  // namespace velmar
