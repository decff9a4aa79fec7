#include "core/features/apis/auth_api_register.h"

#include "core/features/register/data/repositories/register_factories.h"

namespace velmar {

QCoro::Task<User> registerUser(AuthApi&, RegisterParams params) {
    const RemoteRegister useCase = makeRemoteRegister();
    auto call = useCase.exec(std::move(params));
    co_return co_await std::move(call);
}

}  // namespace velmar
