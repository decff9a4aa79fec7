#pragma once

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

#include <QCoro/QCoroTask>

namespace velmar::apis {

// An address outside the gateway (a pre-signed upload address), for makeUseCase.
struct ExternalUrl {
    QString url;
};

// What the domains' make... factories are built from: a fresh adapter and the endpoint's URL
// (query in the given order); what follows the options goes to the use case as it is.
template <typename UseCase, typename... Extra>
UseCase makeUseCase(const QString& method, const char* path, const Json& query = Json::object(),
                    RequestOptions options = {}, Extra... extra) {
    return UseCase(makeHttpAdapter(), makeApiUrl(QString::fromLatin1(path), query), method, options,
                   std::move(extra)...);
}
template <typename UseCase>
UseCase makeUseCase(const QString& method, const ExternalUrl& target, const Json& query, RequestOptions options = {}) {
    return UseCase(makeHttpAdapter(), makeApiUrlExternal(target.url, query), method, options);
}

inline const QString kGet = QStringLiteral("get");
inline const QString kPost = QStringLiteral("post");
inline const QString kPut = QStringLiteral("put");
inline const QString kDelete = QStringLiteral("delete");
// Sign-in, registration, the e-mail checks and the renewal itself go without the session.
inline constexpr RequestOptions kWithoutSession{.ignoreToken = true};

// Runs a use case that the facade built and hands back its result unchanged. The use case is
// a parameter, so it lives in the coroutine's frame while the call waits.
template <typename T> struct TaskResult;
template <typename T> struct TaskResult<QCoro::Task<T>> { using type = T; };

template <typename UseCase, typename... Args>
auto run(UseCase useCase, Args... args)
    -> QCoro::Task<typename TaskResult<decltype(useCase.exec(std::move(args)...))>::type> {
    // Started into a local first: temporaries inside a co_await expression are mishandled by
    // the compiler we build with.
    auto call = useCase.exec(std::move(args)...);
    co_return co_await std::move(call);
}

}  // namespace velmar::apis
