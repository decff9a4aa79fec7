/*
 * Maps the account operations to their use cases and returns the running task. The e-mail look-ups
 * bind the address when the use case is built; login and the password change pass their values at
 * the run.
 */
#include "core/features/apis/auth_api.h"

#include "core/features/auth/data/repositories/auth_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

// LoginParams is filled by position, as email, password, did, userAgent, which differs from this
// signature.
QCoro::Task<User> AuthApi::login(QString did, QString email, QString password, QString userAgent) {
    return run(makeRemoteLogin(), LoginParams{email, password, did, userAgent});
}

QCoro::Task<CheckIfUserExistsParams> AuthApi::verifyEmail(QString email) {
    return run(makeRemoteCheckIfUserExistsByEmail(email));
}

QCoro::Task<bool> AuthApi::sendEmailRecoverPassword(QString email) {
    return run(makeRemoteSendEmailRecoverPassword(email));
}

QCoro::Task<bool> AuthApi::sendEmailVerification() { return run(makeRemoteSendEmailVerification()); }

// The new password comes first here but second in the run.
QCoro::Task<bool> AuthApi::redefinePassword(QString newPassword, QString currentPassword) {
    return run(makeRemoteChangePassword(), currentPassword, newPassword);
}

QCoro::Task<User> AuthApi::newRefreshToken() { return run(makeRefreshToken()); }

}  // namespace velmar
