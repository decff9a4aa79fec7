#pragma once

#include "core/features/register/domain/entities/register_params.h"
#include "core/features/user/domain/entities/user.h"
#include "core/infra/http/http_adapter.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Posts the finished wizard record (no session yet); yields the new user with its tokens.
class RemoteRegister {
public:
    RemoteRegister(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}
    QCoro::Task<User> exec(RegisterParams params) const;
    const HttpAdapter client;
    const QString url;
};

}  // namespace velmar
