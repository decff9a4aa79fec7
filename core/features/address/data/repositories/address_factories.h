#pragma once

#include "core/features/address/data/usecases/remote_address_use_cases.h"

namespace velmar {

// One factory per endpoint of "address/v1/"; the read factories take their query map.
RemoteGetAddress makeRemoteGetAddressByPostalCode(const Json& params);
RemoteGetAddress makeRemoteFindAddressByChurchId(const Json& params);
RemoteGetAddress makeRemoteFindAddress(const Json& params);
RemoteListAddress makeRemoteListAddressByUser(const Json& params);
RemoteListAddress makeRemoteListAddressByPeople(const Json& params);
RemoteInsertAddress makeRemoteInsertAddress();
RemoteUpdateAddress makeRemoteUpdateAddress();
RemoteDelete makeRemoteDeleteAddress(const QString& id);

}  // namespace velmar
