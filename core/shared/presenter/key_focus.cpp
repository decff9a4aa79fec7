#include "core/shared/presenter/key_focus.h"

#include <QFocusEvent>
#include <QQuickItem>

#include <algorithm>

namespace velmar::presenter {

namespace {
// One axis of a flickable: moves its content just enough to show [start, end] (the item, in the
// flickable's own coordinates) with a little room, when the content is longer than the view.
void follow(QQuickItem* view, const char* position, const char* origin, qreal contentLength, qreal viewLength,
            qreal start, qreal end) {
    constexpr qreal kRoom = 24;
    if (contentLength <= viewLength) return;
    qreal shift = 0;
    if (start < 0 || end - start > viewLength) shift = start - kRoom;
    else if (end > viewLength) shift = end + kRoom - viewLength;
    if (shift == 0) return;
    const qreal first = view->property(origin).toReal();
    const qreal target = view->property(position).toReal() + shift;
    view->setProperty(position, std::clamp(target, first, first + contentLength - viewLength));
}

}  // namespace

// The keys moved to an item out of sight: every flickable around it scrolls it into view, the
// innermost first (a strip sideways, then the page down).
void reveal(QQuickItem* item) {
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF r = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        follow(view, "contentY", "originY", view->property("contentHeight").toReal(), view->height(), r.top(), r.bottom());
        follow(view, "contentX", "originX", view->property("contentWidth").toReal(), view->width(), r.left(), r.right());
    }
}

KeyFocusAttached::KeyFocusAttached(QObject* item) : QObject(item) {
    if (item) item->installEventFilter(this);
}

bool KeyFocusAttached::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            setVisual(true);
            reveal(qobject_cast<QQuickItem*>(watched));
            break;
        case Qt::ShortcutFocusReason: setVisual(true); break;
        // The window or a popup gave the focus back: the mark stays as it was.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: break;
        default: setVisual(false); break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) setVisual(false);
    }
    return QObject::eventFilter(watched, event);
}

void KeyFocusAttached::setVisual(bool on) {
    if (m_visual == on) return;
    m_visual = on;
    emit visualChanged();
}

}  // namespace velmar::presenter

#include "moc_key_focus.cpp"
