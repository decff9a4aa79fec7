/*
 * Declares the factories that build the user requests; each call returns a new request object by
 * value.
 */
#pragma once

#include "core/features/user/data/usecase/remote_user_use_cases.h"

namespace velmar {

RemoteFindUser makeRemoteFindUser(const Json& params);
RemoteUpdateUser makeRemoteUpdateUser();
RemoteGetPersonalDataUser makeRemoteRequestMyData();
RemoteDelete makeRemoteDeleteAccountUser();

}  // namespace velmar
