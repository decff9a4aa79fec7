/*
 * Binds the church use cases to their verbs and church/v1 endpoints. Listing and finding pass on
 * the caller's params, the existence check and deletion build theirs from one text, and the PUT
 * and POST calls get their data at exec.
 */
#include "core/features/church/data/repositories/church_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListChurch makeRemoteListChurch(const Json& params) {
    return makeUseCase<RemoteListChurch>(kGet, "church/v1/list", params);
}
// Shares its result type with the plain list, so both replies are read by ListOrItemsOf<Church>.
RemoteListChurch makeRemoteListDashboardChurch(const Json& params) {
    return makeUseCase<RemoteListChurch>(kGet, "church/v1/dashboard", params);
}
// Overload of the QString factory on the same endpoint; this one takes ready-made params and reads
// a full Church.
RemoteFindChurch makeRemoteFindChurchByUsernameOrId(const Json& params) {
    return makeUseCase<RemoteFindChurch>(kGet, "church/v1/consult", params);
}
RemoteUpdateChurch makeRemoteUpdateChurch() { return makeUseCase<RemoteUpdateChurch>(kPut, "church/v1/update"); }
RemoteInsertChurch makeRemoteInsertChurch() { return makeUseCase<RemoteInsertChurch>(kPost, "church/v1/insert"); }
RemoteRegisterPayments makeRemoteRegisterPayments() {
    return makeUseCase<RemoteRegisterPayments>(kPost, "church/v1/register-payments");
}
RemoteGetKycDetails makeRemoteGenerateValidateChurch() {
    return makeUseCase<RemoteGetKycDetails>(kPost, "church/v1/generate-validate");
}
RemoteExistsChurch makeRemoteExistsChurch(const QString& documentNumber) {
    return makeUseCase<RemoteExistsChurch>(kGet, "church/v1/exists", Json{{"documentNumber", json::write(documentNumber)}});
}
RemoteDelete makeRemoteDeleteChurch(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "church/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
