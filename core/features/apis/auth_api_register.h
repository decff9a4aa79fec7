#pragma once

#include "core/features/apis/auth_api.h"
#include "core/features/register/domain/entities/register_params.h"

namespace velmar {

// AuthApi.register ("register" is a C++ keyword): creates the account of the wizard's record.
QCoro::Task<User> registerUser(AuthApi& api, RegisterParams params);

}  // namespace velmar
