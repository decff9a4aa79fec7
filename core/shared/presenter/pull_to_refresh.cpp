/*
 * Turns drag and wheel movement at the top of a Flickable into one pull distance, and asks for a
 * refresh when the pull is let go far enough. Drags come in through contentMoved and dragEnded,
 * wheel events through an event filter on the Flickable; both feed setPull, and a pull that is let
 * go passes through release. A drag takes over from a wheel pull, while the settle timer ends a
 * wheel pull that gets no closing event.
 */
#include "core/shared/presenter/pull_to_refresh.h"

#include <QWheelEvent>

namespace velmar::presenter {

PullToRefreshState::PullToRefreshState(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PullToRefreshState::release);
    m_sinceMove.start();
}

void PullToRefreshState::setFlickable(QQuickItem* item) {
    if (item == m_flickable) return;
    if (m_flickable) m_flickable->removeEventFilter(this);
    m_flickable = item;
    if (item) item->installEventFilter(this);
    m_settle.stop();
    m_wheelPull = false;
    m_dragPull = false;
    setPull(0);
    emit flickableChanged();
}

void PullToRefreshState::setThreshold(qreal px) {
    if (px <= 0 || qFuzzyCompare(px, m_threshold)) return;
    m_threshold = px;
    emit thresholdChanged();
    // armed depends on the threshold too but is notified by pullChanged, so this signal goes out
    // although the pull is the same.
    emit pullChanged();
}

void PullToRefreshState::setRefreshing(bool on) {
    if (on == m_refreshing) return;
    m_refreshing = on;
    emit refreshingChanged();
}

void PullToRefreshState::trigger() {
    if (!m_refreshing) emit refresh();
}

bool PullToRefreshState::atTop() const {
    if (!m_flickable) return false;
    const qreal y = m_flickable->property("contentY").toReal() - m_flickable->property("originY").toReal();
    return y <= 0.5;
}

void PullToRefreshState::contentMoved(qreal overTop, bool dragging) {
    if (dragging) {
        m_wheelPull = false;
        m_dragPull = true;
        m_settle.stop();
        m_sinceMove.restart();
        setPull(qMax<qreal>(0, overTop));
        return;
    }
    // The content springs back after a drag (dragEnded decides) or scrolls by itself; a wheel
    // pull only counts once it has rested.
    if (m_dragPull || m_wheelPull) return;
    // Content that moved by itself starts the rest time again, so a wheel pull cannot begin until
    // kRestMs later.
    m_sinceMove.restart();
    setPull(0);
}

void PullToRefreshState::dragEnded() {
    if (!m_dragPull) return;
    m_dragPull = false;
    release();
}

bool PullToRefreshState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_flickable && event->type() == QEvent::Wheel) onWheel(static_cast<QWheelEvent*>(event));
    return false;  // the Flickable still scrolls as usual
}

void PullToRefreshState::onWheel(const QWheelEvent* event) {
    // Inertia after the fingers left the touchpad is not a pull.
    if (event->phase() == Qt::ScrollMomentum) return;
    // Touchpads give pixels; a plain wheel gives 120 per notch, so one notch is 24 and three reach
    // the default threshold of 72.
    const qreal up = !event->pixelDelta().isNull() ? event->pixelDelta().y()
                                                   : event->angleDelta().y() / 120.0 * kNotchPx;
    const bool resting = m_wheelPull || m_sinceMove.elapsed() >= kRestMs;
    if (up <= 0 || !atTop() || !resting) {
        if (m_wheelPull) {
            m_wheelPull = false;
            m_settle.stop();
            setPull(0);
        }
        return;
    }
    m_wheelPull = true;
    setPull(m_pull + up);
    if (event->phase() == Qt::ScrollEnd) release();
    else m_settle.start();
}

void PullToRefreshState::release() {
    m_settle.stop();
    // Read before setPull(0), which would disarm it.
    const bool go = armed();
    m_wheelPull = false;
    setPull(0);
    if (go) trigger();
}

void PullToRefreshState::setPull(qreal px) {
    // Past one and a half thresholds the pull stops growing.
    px = qBound<qreal>(0, px, m_threshold * 1.5);
    // The 1 is added because qFuzzyCompare does not work against zero.
    if (qFuzzyCompare(px + 1, m_pull + 1)) return;
    m_pull = px;
    emit pullChanged();
}

}  // namespace velmar::presenter

#include "moc_pull_to_refresh.cpp"
