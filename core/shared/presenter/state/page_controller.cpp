/*
 * Runs page coroutines and decides whether their results may still be applied. run() passes a body
 * to runGuarded(), which counts it as busy, awaits it, sorts what it throws and reports real
 * failures to the error sink. Each lane has a serial in m_serials; beginRequest() raises it, and a
 * RequestGuard holding an older serial stops being current.
 */
#include "core/shared/presenter/state/page_controller.h"

#include "core/shared/domain/failure.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QDebug>

namespace velmar::presenter {

RequestGuard::RequestGuard(PageController* owner, int lane, quint64 serial)
    : m_owner(owner), m_lane(lane), m_serial(serial) {}

// Lane -1 marks a guard that ignores serials.
RequestGuard::RequestGuard(PageController* owner) : m_owner(owner), m_lane(-1) {}

bool RequestGuard::current() const {
    // The owner is tested first: the QPointer turns null when the controller is destroyed, and
    // serialOf() must not be called after that.
    return m_owner && (m_lane < 0 || m_owner->serialOf(m_lane) == m_serial);
}

QCoro::Task<void> RequestGuard::operator()(QCoro::Task<void>&& call) const {
    // The copy lives in the coroutine's frame, as the guard this was called on may be gone when
    // the wait ends.
    const RequestGuard guard = *this;
    try {
        co_await std::move(call);
    } catch (...) {
        // For a stale guard this throws RequestEnded in place of the call's own failure; otherwise
        // the failure is rethrown.
        guard.endUnlessCurrent();
        throw;
    }
    guard.endUnlessCurrent();
}

PageController::PageController(QObject* parent) : QObject(parent) {}

PageController::~PageController() = default;

RequestGuard PageController::beginRequest(int lane) {
    // The first request of a lane gets serial 1; when a second one takes 2, guards holding 1 are
    // no longer current.
    const quint64 serial = ++m_serials[lane];
    return RequestGuard(this, lane, serial);
}

// An unused lane reads as 0 here and in serialOf(), so the guard is current until that lane's
// first request.
RequestGuard PageController::currentGuard(int lane) { return RequestGuard(this, lane, m_serials.value(lane)); }

void PageController::addBusy(int delta) {
    const bool before = busy();
    m_busyCount += delta;
    // Overlapping runs signal only at the edges: going from 0 to 1 emits, from 1 to 2 does not.
    if (before != busy()) emit busyChanged();
}

void PageController::run(Body body, RunOptions options) {
    if (!body) return;
    // The task frees itself when it ends; everything it may throw is caught inside runGuarded.
    runGuarded(QPointer<PageController>(this), std::move(body), std::move(options));
}

void PageController::run(GuardedBody body, RunOptions options) {
    if (!body) return;
    // The lane is read before options is moved away below, and the request begins before the body
    // runs, so older bodies on the lane are already superseded.
    const RequestGuard guard = options.lane ? beginRequest(*options.lane) : RequestGuard(this);
    run([body = std::move(body), guard]() { return body(guard); }, std::move(options));
}

// Static, with its arguments taken by value, so that the body and options stay in the coroutine's
// frame even if the controller is destroyed during the wait.
QCoro::Task<void> PageController::runGuarded(QPointer<PageController> self, Body body, RunOptions options) {
    if (options.setsBusy) self->addBusy(1);
    const int overlay = options.overlay ? UiFeedback::instance()->showLoading() : 0;
    QString failure;
    bool failed = false;
    try {
        co_await body();
    } catch (const RequestEnded&) {
        // superseded or closed while waiting: what it waited for is no longer wanted
    } catch (const SessionEnded&) {
        // signed out with its own toast, and the page is leaving with the whole stack
    } catch (const std::exception& e) {
        failed = true;
        failure = ErrorSink::messageOf(e);
    } catch (...) {
        failed = true;
        failure = ErrorSink::unexpectedMessage();
    }
    // Closed before the check on self, because the overlay belongs to UiFeedback and would
    // otherwise outlast a closed page.
    if (overlay) UiFeedback::instance()->closeLoading(overlay);
    if (!self) co_return;  // the page is gone: nothing is touched and nothing is shown
    if (options.setsBusy) self->addBusy(-1);
    if (!failed) co_return;
    if (options.onError) {
        // A throwing handler is logged and the failure is still reported below.
        try {
            options.onError(failure);
        } catch (...) {
            qWarning("velmar: an error handler threw");
        }
    }
    if (options.dialog.owner.isNull()) options.dialog.owner = self.data();
    ErrorSink::instance()->report(failure, options.presentation, std::move(options.dialog));
}

}  // namespace velmar::presenter

#include "moc_page_controller.cpp"
