#pragma once

#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/features/auth/domain/entities/login_params.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The user of "message" with the session tokens of "extra" (which must be a map).
User userWithSessionTokens(const Json& reply);

// Password sign-in: posts the LoginParams (the factory sends it without the session's token).
class RemoteLogin : public RemoteEndpoint {
public:
    using RemoteEndpoint::RemoteEndpoint;
    QCoro::Task<User> exec(LoginParams params) const;
};

// Session renewal: on success the returned user is already current and notified.
class RemoteRefreshToken : public RemoteEndpoint {
public:
    using RemoteEndpoint::RemoteEndpoint;
    QCoro::Task<User> exec() const;
};

// The e-mail check; throws DomainError::accountNotFound when the reply's integrity token
// does not confirm an account.
class RemoteCheckIfUserExists : public RemoteEndpoint {
public:
    using RemoteEndpoint::RemoteEndpoint;
    QCoro::Task<CheckIfUserExistsParams> exec() const;
};

// Password change: posts {"old", "new"} as the caller encrypted them; true for an empty reply.
class RemoteChangePassword : public RemoteUseCase<EmptyIsTrue> {
public:
    using RemoteUseCase<EmptyIsTrue>::RemoteUseCase;
    QCoro::Task<bool> exec(QString oldPassword, QString newPassword) const {
        return RemoteUseCase<EmptyIsTrue>::exec(Json{{"old", json::toStd(oldPassword)}, {"new", json::toStd(newPassword)}});
    }
};

// True when the reply is empty, false when a body came back.
using RemoteSendEmailRecoverPassword = RemoteEmptyIsTrue;
using RemoteSendEmailVerification = RemoteEmptyIsTrue;

}  // namespace velmar
