/*
 * Declares the factories for the sign-in use cases, each returned by value and ready for exec.
 */
#pragma once

#include "core/features/auth/data/usecase/remote_auth_use_cases.h"

namespace velmar {

RemoteLogin makeRemoteLogin();
RemoteRefreshToken makeRefreshToken();
// The address is fixed here, so a different e-mail needs a new use case.
RemoteCheckIfUserExists makeRemoteCheckIfUserExistsByEmail(const QString& email);
RemoteSendEmailRecoverPassword makeRemoteSendEmailRecoverPassword(const QString& email);
RemoteChangePassword makeRemoteChangePassword();
RemoteSendEmailVerification makeRemoteSendEmailVerification();

}  // namespace velmar
