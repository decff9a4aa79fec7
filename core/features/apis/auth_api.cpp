#include "core/features/apis/auth_api.h"

#include "core/features/auth/data/repositories/auth_factories.h"

namespace velmar {

QCoro::Task<User> AuthApi::login(QString did, QString email, QString password, QString userAgent) {
    co_return co_await makeRemoteLogin().exec(LoginParams{email, password, did, userAgent});
}

QCoro::Task<CheckIfUserExistsParams> AuthApi::verifyEmail(QString email) {
    co_return co_await makeRemoteCheckIfUserExistsByEmail(email).exec();
}

QCoro::Task<bool> AuthApi::sendEmailRecoverPassword(QString email) {
    co_return co_await makeRemoteSendEmailRecoverPassword(email).exec();
}

QCoro::Task<bool> AuthApi::sendEmailVerification() { co_return co_await makeRemoteSendEmailVerification().exec(); }

QCoro::Task<bool> AuthApi::redefinePassword(QString newPassword, QString currentPassword) {
    co_return co_await makeRemoteChangePassword().exec(currentPassword, newPassword);
}

QCoro::Task<User> AuthApi::newRefreshToken() { co_return co_await makeRefreshToken().exec(); }

}  // namespace velmar
