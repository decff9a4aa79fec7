#pragma once

#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/features/auth/domain/entities/login_params.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The user of "message" with the session tokens of "extra" (which must be a map).
User userWithSessionTokens(const Json& reply);

// Password sign-in: posts the LoginParams without the session's token.
class RemoteLogin {
public:
    RemoteLogin(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}
    QCoro::Task<User> exec(LoginParams params) const;
    const HttpAdapter client;
    const QString url;
};

// Session renewal: on success the returned user is already current and notified.
class RemoteRefreshToken {
public:
    RemoteRefreshToken(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}
    QCoro::Task<User> exec() const;
    const HttpAdapter client;
    const QString url;
};

// The e-mail check; throws DomainError::accountNotFound when the reply's integrity token
// does not confirm an account.
class RemoteCheckIfUserExists {
public:
    RemoteCheckIfUserExists(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}
    QCoro::Task<CheckIfUserExistsParams> exec() const;
    const HttpAdapter client;
    const QString url;
};

// Password change: posts {"old", "new"} as the caller encrypted them.
class RemoteChangePassword {
public:
    RemoteChangePassword(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}
    QCoro::Task<bool> exec(QString oldPassword, QString newPassword) const;
    const HttpAdapter client;
    const QString url;
};

// True when the reply is empty, false when a body came back.
using RemoteSendEmailRecoverPassword = RemoteEmptyIsTrue;
using RemoteSendEmailVerification = RemoteEmptyIsTrue;

}  // namespace velmar
