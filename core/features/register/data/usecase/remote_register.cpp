#include "core/features/register/data/usecase/remote_register.h"

#include "core/features/auth/data/usecase/remote_auth_use_cases.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

QCoro::Task<User> RemoteRegister::exec(RegisterParams params) const {
    const HttpAdapter adapter = client;
    const Json body = params.toMap();
    auto call = adapter.request(QStringLiteral("post"), url, body, RequestOptions{.ignoreToken = true});
    const Json reply = co_await std::move(call);
    envelope::throwIfError(reply);
    co_return userWithSessionTokens(reply);
}

}  // namespace velmar
