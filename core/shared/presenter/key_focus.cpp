#include "core/shared/presenter/key_focus.h"

#include <QFocusEvent>

namespace velmar::presenter {

KeyFocusAttached::KeyFocusAttached(QObject* item) : QObject(item) {
    if (item) item->installEventFilter(this);
}

bool KeyFocusAttached::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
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
