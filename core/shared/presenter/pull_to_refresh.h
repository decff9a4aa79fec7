#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The rule behind the kit's PullToRefresh: a pull past the top of a Flickable, by a touch or
// mouse drag (the Flickable's own overshoot) or by wheel and touchpad scrolling while the content
// is already at its top, asks for a refresh once it passes the threshold and is let go.
class PullToRefreshState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    // Distance pulled so far (0 when idle); at `threshold` or more, letting go refreshes.
    Q_PROPERTY(qreal pull READ pull NOTIFY pullChanged)
    Q_PROPERTY(qreal threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    // Set by the page while its refresh runs: no new one starts meanwhile.
    Q_PROPERTY(bool refreshing READ refreshing WRITE setRefreshing NOTIFY refreshingChanged)
    // The pull is far enough: letting go now refreshes.
    Q_PROPERTY(bool armed READ armed NOTIFY pullChanged)
public:
    // Wheel scrolling counts once the content has rested at its top this long, so the
    // scroll that brought it there does not refresh by itself.
    static constexpr int kRestMs = 300;
    // A wheel or touchpad pull ends when no event came for this long.
    static constexpr int kSettleMs = 250;
    // One wheel notch pulls this far.
    static constexpr qreal kNotchPx = 24;

    explicit PullToRefreshState(QObject* parent = nullptr);

    QQuickItem* flickable() const { return m_flickable; }
    void setFlickable(QQuickItem* item);
    qreal pull() const { return m_pull; }
    qreal threshold() const { return m_threshold; }
    void setThreshold(qreal px);
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool on);
    bool armed() const { return m_pull >= m_threshold; }

    // F5 and the desktop hint: refresh now unless one is running.
    Q_INVOKABLE void trigger();
    // The view reports its Flickable's moves: how far the content stands below its top
    // (positive while pulled past it) and whether a finger or the mouse holds it.
    Q_INVOKABLE void contentMoved(qreal overTop, bool dragging);
    // The finger or mouse let go of the Flickable.
    Q_INVOKABLE void dragEnded();

signals:
    void flickableChanged();
    void pullChanged();
    void thresholdChanged();
    void refreshingChanged();
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onWheel(const class QWheelEvent* event);
    void release();
    void setPull(qreal px);
    bool atTop() const;

    QPointer<QQuickItem> m_flickable;
    QTimer m_settle;
    QElapsedTimer m_sinceMove;
    qreal m_pull = 0;
    qreal m_threshold = 72;
    bool m_refreshing = false;
    bool m_wheelPull = false;
    bool m_dragPull = false;
};

}  // namespace velmar::presenter
