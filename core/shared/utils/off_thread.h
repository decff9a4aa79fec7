#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace velmar {

namespace detail_off_thread {
// Runs work on the shared thread pool and resumes the caller on its own thread once it is done,
// rethrowing what the work threw. One body for every result type keeps the thread pool's, the
// promise's and the future's templates out of every result type's instantiation.
inline QCoro::Task<void> runErased(std::function<void()> work) {
    auto promise = std::make_shared<QPromise<std::exception_ptr>>();
    QFuture<std::exception_ptr> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        promise->addResult(error);
        promise->finish();
    });
    const std::exception_ptr error = co_await future;
    if (error) std::rethrow_exception(error);
}
}  // namespace detail_off_thread

// Runs blocking work (file copies, writes, large conversions) on the shared thread pool and
// resumes the caller on its own thread with the result; an exception thrown by the work is
// rethrown to the caller. The work and its result are shared with the pool's thread, so a caller
// that is gone before the work ends leaves nothing dangling.
template <typename F>
auto runOffThread(F work) -> QCoro::Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    static_assert(!std::is_void_v<R>, "return a value from the work");
    auto value = std::make_shared<std::optional<R>>();
    auto job = std::make_shared<F>(std::move(work));
    auto running = detail_off_thread::runErased([value, job] { value->emplace((*job)()); });
    co_await std::move(running);
    co_return std::move(**value);
}

}  // namespace velmar
