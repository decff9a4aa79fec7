#include "core/features/apis/auth_api.h"

#include "core/features/auth/data/repositories/auth_factories.h"

namespace velmar {

// Each call is started into a local before it is awaited: temporaries inside a co_await
// expression are mishandled by the compiler we build with.

QCoro::Task<User> AuthApi::login(QString did, QString email, QString password, QString userAgent) {
    const RemoteLogin useCase = makeRemoteLogin();
    const LoginParams params{email, password, did, userAgent};
    auto call = useCase.exec(params);
    co_return co_await std::move(call);
}

QCoro::Task<CheckIfUserExistsParams> AuthApi::verifyEmail(QString email) {
    const RemoteCheckIfUserExists useCase = makeRemoteCheckIfUserExistsByEmail(email);
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

QCoro::Task<bool> AuthApi::sendEmailRecoverPassword(QString email) {
    const RemoteSendEmailRecoverPassword useCase = makeRemoteSendEmailRecoverPassword(email);
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

QCoro::Task<bool> AuthApi::sendEmailVerification() {
    const RemoteSendEmailVerification useCase = makeRemoteSendEmailVerification();
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

QCoro::Task<bool> AuthApi::redefinePassword(QString newPassword, QString currentPassword) {
    const RemoteChangePassword useCase = makeRemoteChangePassword();
    auto call = useCase.exec(currentPassword, newPassword);
    co_return co_await std::move(call);
}

QCoro::Task<User> AuthApi::newRefreshToken() {
    const RemoteRefreshToken useCase = makeRefreshToken();
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

}  // namespace velmar
