#pragma once

#include "core/shared/presenter/state/error_sink.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace velmar::presenter {

class PageController;

// Thrown out of a body by RequestGuard's await when its result may no longer be applied; `run`
// ends the body quietly. Not a std::exception, so a body's own error handling lets it pass.
struct RequestEnded {};

// Taken before a request and checked after every co_await: the result may be applied only while
// the controller still exists and no newer request of the same lane has started.
class RequestGuard {
public:
    RequestGuard() = default;
    RequestGuard(PageController* owner, int lane, quint64 serial);
    // Lifetime only: current while the controller exists, whatever its lanes do.
    explicit RequestGuard(PageController* owner);

    // The controller still exists (it may have been closed while the request waited).
    bool alive() const { return !m_owner.isNull(); }
    // Alive and not superseded by a newer request of its lane.
    bool current() const;
    quint64 serial() const { return m_serial; }

    // Awaits the call and hands back its result while the guard is still current; otherwise the
    // body ends there (RequestEnded), so nothing after it touches a page that is gone or applies a
    // stale answer. A failure of the call comes through while the guard is current, and ends the
    // body quietly when it is not. Start the call into a local first and hand it over with
    // std::move: temporaries inside a co_await expression are mishandled by the compiler we build
    // with when a failure passes through them.
    template <typename T>
    QCoro::Task<T> operator()(QCoro::Task<T>&& call) const {
        const RequestGuard guard = *this;  // the caller's guard may not outlive the wait
        std::optional<T> value;
        try {
            value.emplace(co_await std::move(call));
        } catch (...) {
            guard.endUnlessCurrent();
            throw;
        }
        guard.endUnlessCurrent();
        co_return std::move(*value);
    }
    QCoro::Task<void> operator()(QCoro::Task<void>&& call) const;
    // Throws RequestEnded unless the guard is current (for a body that awaits something else).
    void endUnlessCurrent() const {
        if (!current()) throw RequestEnded{};
    }

private:
    QPointer<PageController> m_owner;
    int m_lane = 0;
    quint64 m_serial = 0;
};

// Base of every page controller: `busy`, the request serials and the one entry helper that runs a
// coroutine, opens the loading overlay when asked, catches what it throws and hands the failure to
// the error sink.
class PageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the page controllers")
    // True while at least one entry coroutine that counts as busy is running.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    using Body = std::function<QCoro::Task<void>()>;
    // A body that awaits through the guard it is handed (see RequestGuard's call operator).
    using GuardedBody = std::function<QCoro::Task<void>(RequestGuard)>;
    using Presentation = ErrorSink::Presentation;

    struct RunOptions {
        Presentation presentation = Presentation::Dialog;
        bool setsBusy = true;
        // Called (controller alive) with the message before it is shown; may not throw.
        std::function<void(const QString&)> onError;
        // Covers the window with the loading overlay while the body runs; it closes before a
        // failure is shown, and also when the page is gone by then.
        bool overlay = false;
        // Title, button and follow-up of the failure dialog.
        ErrorSink::DialogOptions dialog;
        // A guarded body's guard starts a new request on this lane, so a newer run of the lane
        // ends it at its next await; none: the guard follows the controller's lifetime only.
        std::optional<int> lane;
    };

    explicit PageController(QObject* parent = nullptr);
    ~PageController() override;

    bool busy() const { return m_busyCount > 0; }

    // Starts a new request on a lane (0 unless a page runs independent requests side by side);
    // every earlier guard of that lane stops being current.
    RequestGuard beginRequest(int lane = 0);
    // A guard for the lane's latest request, without superseding it.
    RequestGuard currentGuard(int lane = 0);
    quint64 serialOf(int lane) const { return m_serials.value(lane); }

    // Runs body to its end. A failure (std::exception: its what() is the user's message) is shown
    // through the error sink unless the controller is gone by then; nothing is dropped silently.
    void run(Body body, RunOptions options);
    void run(Body body) { run(std::move(body), RunOptions{}); }
    // The same, handing the body its guard:
    //   auto call = api.call(); const auto page = co_await guard(std::move(call));
    void run(GuardedBody body, RunOptions options);
    void run(GuardedBody body) { run(std::move(body), RunOptions{}); }

signals:
    void busyChanged();

private:
    static QCoro::Task<void> runGuarded(QPointer<PageController> self, Body body, RunOptions options);
    void addBusy(int delta);

    int m_busyCount = 0;
    QHash<int, quint64> m_serials;
};

}  // namespace velmar::presenter
