/*
 * Runs the registration request; the record is taken by value and moved on, so the caller's own
 * copy stays intact.
 */
#include "core/features/apis/auth_api_register.h"

#include "core/features/register/data/repositories/register_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<User> registerUser(AuthApi&, RegisterParams params) {
    return apis::run(makeRemoteRegister(), std::move(params));
}

}  // namespace velmar
