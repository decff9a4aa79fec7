#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

namespace velmar {

// Runs blocking work (file copies, writes) on the shared thread pool and resumes the caller on
// its own thread with the result; an exception thrown by the work is rethrown to the caller.
template <typename F>
auto runOffThread(F work) -> QCoro::Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    static_assert(!std::is_void_v<R>, "return a value from the work");
    struct Outcome {
        std::optional<R> value;
        std::exception_ptr error;
    };
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        Outcome out;
        try {
            out.value.emplace(work());
        } catch (...) {
            out.error = std::current_exception();
        }
        promise->addResult(std::move(out));
        promise->finish();
    });
    Outcome out = co_await future;
    if (out.error) std::rethrow_exception(out.error);
    co_return std::move(*out.value);
}

}  // namespace velmar
