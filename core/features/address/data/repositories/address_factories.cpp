#include "core/features/address/data/repositories/address_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteGetAddress makeRemoteGetAddressByPostalCode(const Json& params) {
    return makeUseCase<RemoteGetAddress>(kGet, "address/v1/consult", params);
}
RemoteGetAddress makeRemoteFindAddressByChurchId(const Json& params) {
    return makeUseCase<RemoteGetAddress>(kGet, "address/v1/find-by-church", params);
}
RemoteGetAddress makeRemoteFindAddress(const Json& params) {
    return makeUseCase<RemoteGetAddress>(kGet, "address/v1/find", params);
}
RemoteListAddress makeRemoteListAddressByUser(const Json& params) {
    return makeUseCase<RemoteListAddress>(kGet, "address/v1/list-by-user", params);
}
RemoteListAddress makeRemoteListAddressByPeople(const Json& params) {
    return makeUseCase<RemoteListAddress>(kGet, "address/v1/list-by-people", params);
}
RemoteInsertAddress makeRemoteInsertAddress() { return makeUseCase<RemoteInsertAddress>(kPost, "address/v1/insert"); }
RemoteUpdateAddress makeRemoteUpdateAddress() { return makeUseCase<RemoteUpdateAddress>(kPut, "address/v1/update"); }
RemoteDelete makeRemoteDeleteAddress(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "address/v1/delete", Json{{"id", json::toStd(id)}});
}

}  // namespace velmar
