/*
 * Suspends a coroutine until a timer fires or the application quits or is destroyed, whichever
 * comes first. pauseFor awaits a Pause, which owns the timer and the waiting handle; all three
 * signals lead to the same end(), which resumes the coroutine at most once.
 */
#include "core/shared/utils/pause.h"

#include <QCoreApplication>
#include <QTimer>

#include <coroutine>
#include <memory>
#include <utility>

namespace velmar {

namespace {
class Pause {
public:
    explicit Pause(std::chrono::milliseconds duration) : m_duration(duration), m_timer(std::make_unique<QTimer>()) {}

    // Returning true skips the suspension, so await_suspend can count on an application object
    // being there.
    bool await_ready() const noexcept { return !QCoreApplication::instance() || QCoreApplication::closingDown(); }

    void await_suspend(std::coroutine_handle<> awaiting) {
        m_awaiting = awaiting;
        QCoreApplication* app = QCoreApplication::instance();
        QTimer* timer = m_timer.get();
        timer->setSingleShot(true);
        // Every connection has the timer as context: they go with it.
        QObject::connect(timer, &QTimer::timeout, timer, [this] { end(); });
        QObject::connect(app, &QCoreApplication::aboutToQuit, timer, [this] { end(); });
        QObject::connect(app, &QObject::destroyed, timer, [this] { end(); });
        timer->start(m_duration);
    }

    void await_resume() const noexcept {}

private:
    void end() {
        m_timer->stop();
        // The handle is emptied before resuming, so a second signal finds nothing to resume.
        // Resuming may also destroy this object, so no member may be touched afterwards.
        if (const std::coroutine_handle<> awaiting = std::exchange(m_awaiting, {})) awaiting.resume();
    }

    std::chrono::milliseconds m_duration;
    std::unique_ptr<QTimer> m_timer;
    std::coroutine_handle<> m_awaiting;
};
}  // namespace

QCoro::Task<void> pauseFor(std::chrono::milliseconds duration) {
    co_await Pause(duration);
}

}  // namespace velmar
