/*
 * Lets plain test code block on a coroutine. Await hands the task to a driver coroutine, which
 * stores the value or exception in await's own locals, sets done and quits the nested event loop.
 * Await then rethrows or returns, and failureOf turns whatever was thrown into text.
 */
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace velmar::test {

namespace detail {
QString describe(std::exception_ptr error);

template <typename T>
QCoro::Task<void> drive(QCoro::Task<T> task, std::optional<T>& out, std::exception_ptr& error, bool& done,
                        QEventLoop& loop) {
    try {
        out.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> driveVoid(QCoro::Task<void> task, std::exception_ptr& error, bool& done, QEventLoop& loop) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline void runLoop(QEventLoop& loop, bool& done, int timeoutMs) {
    // A task that never suspends has finished before this call, and its quit came before exec,
    // where it has no effect; without this check the loop would run until the timeout.
    if (done) return;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Either the driver or the timer ends the loop; done tells which.
    if (!done) throw std::runtime_error("a task did not finish in time");
}
}  // namespace detail

template <typename T>
T await(QCoro::Task<T> task, int timeoutMs) {
    QEventLoop loop;
    std::optional<T> out;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::drive(std::move(task), out, error, done, loop);
    detail::runLoop(loop, done, timeoutMs);
    // Checked first, as out stays empty after a failure.
    if (error) std::rethrow_exception(error);
    return std::move(*out);
}

inline void await(QCoro::Task<void> task, int timeoutMs) {
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::driveVoid(std::move(task), error, done, loop);
    detail::runLoop(loop, done, timeoutMs);
    if (error) std::rethrow_exception(error);
}

template <typename T>
QString failureOf(QCoro::Task<T> task, int timeoutMs) {
    try {
        if constexpr (std::is_void_v<T>) await(std::move(task), timeoutMs);
        else (void)await(std::move(task), timeoutMs);
    } catch (...) {
        return detail::describe(std::current_exception());
    }
    return {};
}

}  // namespace velmar::test
