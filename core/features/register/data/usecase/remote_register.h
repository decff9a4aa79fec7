#pragma once

#include "core/features/register/domain/entities/register_params.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/remote_use_case.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Posts the finished wizard record (no session yet); yields the new user with its tokens.
class RemoteRegister : public RemoteEndpoint {
public:
    using RemoteEndpoint::RemoteEndpoint;
    QCoro::Task<User> exec(RegisterParams params) const;
};

}  // namespace velmar
