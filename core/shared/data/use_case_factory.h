#pragma once

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

#include <QCoro/QCoroTask>

namespace velmar::apis {

// What the domains' make... factories are built from: a fresh adapter and the endpoint's URL
// (query in the given order).
template <typename UseCase>
UseCase makeUseCase(const QString& method, const char* path, const Json& query = Json::object(),
                    RequestOptions options = {}) {
    return UseCase(makeHttpAdapter(), makeApiUrl(QString::fromLatin1(path), query), method, options);
}
inline RemoteDelete makeRemoteDelete(const char* path, const Json& query) {
    return RemoteDelete(makeHttpAdapter(), makeApiUrl(QString::fromLatin1(path), query));
}

inline const QString kGet = QStringLiteral("get");
inline const QString kPost = QStringLiteral("post");
inline const QString kPut = QStringLiteral("put");
inline const QString kDelete = QStringLiteral("delete");

// Runs a use case that the facade built and hands back its result unchanged. The use case is
// a parameter, so it lives in the coroutine's frame while the call waits.
template <typename T> struct TaskResult;
template <typename T> struct TaskResult<QCoro::Task<T>> { using type = T; };

template <typename UseCase, typename... Args>
auto run(UseCase useCase, Args... args)
    -> QCoro::Task<typename TaskResult<decltype(useCase.exec(std::move(args)...))>::type> {
    auto call = useCase.exec(std::move(args)...);
    co_return co_await std::move(call);
}

// Optional inputs: none is sent as null.
inline Json value(const QString& v) { return json::toStd(v); }
inline Json value(const std::optional<QString>& v) { return json::write(v); }
inline Json value(const std::optional<bool>& v) { return json::write(v); }
inline Json value(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }
inline Json value(const std::optional<QStringList>& v) {
    if (!v) return nullptr;
    Json out = Json::array();
    for (const QString& s : *v) out.push_back(json::toStd(s));
    return out;
}

}  // namespace velmar::apis
