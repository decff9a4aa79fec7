/*
 * Ties each user request to its HTTP verb and service path. Only the lookup takes parameters when
 * it is built; the personal data request is a POST although its result is a report to read.
 */
#include "core/features/user/data/repositories/user_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteFindUser makeRemoteFindUser(const Json& params) { return makeUseCase<RemoteFindUser>(kGet, "users/v1/find", params); }
RemoteUpdateUser makeRemoteUpdateUser() { return makeUseCase<RemoteUpdateUser>(kPut, "users/v1/update"); }
RemoteGetPersonalDataUser makeRemoteRequestMyData() {
    return makeUseCase<RemoteGetPersonalDataUser>(kPost, "users/v1/request-my-data");
}
RemoteDelete makeRemoteDeleteAccountUser() { return makeUseCase<RemoteDelete>(kDelete, "users/v1/delete-account"); }

}  // namespace velmar
