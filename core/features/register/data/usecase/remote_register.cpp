/*
 * Sends the record's map form, suspends until the reply arrives, then has userWithSessionTokens
 * build the User from it.
 */
#include "core/features/register/data/usecase/remote_register.h"

#include "core/features/auth/data/usecase/remote_auth_use_cases.h"

namespace velmar {

QCoro::Task<User> RemoteRegister::exec(RegisterParams params) const {
    auto call = send(params.toMap());
    const Json reply = co_await std::move(call);
    co_return userWithSessionTokens(reply);
}

}  // namespace velmar
