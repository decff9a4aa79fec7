#pragma once

#include "core/infra/http/http_adapter.h"

#include <QString>

namespace velmar {

// The generic removal (and yes/no) call: true for an empty reply or "code" 204, otherwise
// whether "message" is true; an error envelope throws its message.
class RemoteDelete {
public:
    RemoteDelete(HttpAdapter client, QString url) : client(client), url(std::move(url)) {}

    QCoro::Task<bool> exec(Json body = nullptr, QString method = QStringLiteral("delete")) const;

    const HttpAdapter client;
    const QString url;
};

}  // namespace velmar
