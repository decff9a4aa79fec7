#include "core/shared/presenter/key_tap_item.h"

#include <QKeyEvent>

namespace velmar::presenter {

KeyTapItem::KeyTapItem(QQuickItem* parent) : QQuickItem(parent) { setActiveFocusOnTab(true); }

KeyTapItem::~KeyTapItem() { delete m_tapHandler.data(); }

void KeyTapItem::setTapHandler(QObject* handler) {
    if (m_tapHandler == handler) return;
    m_tapHandler = handler;
    lendTapHandler();
    emit tapHandlerChanged();
}

namespace {
// Whether a tap target of a piece inside `item` (not `self`'s own piece) lies under the point.
bool targetUnder(const QQuickItem* item, const QPointF& scenePos, const KeyTapItem* self) {
    for (QQuickItem* child : item->childItems()) {
        if (child == self || !child->isVisible() || !child->isEnabled()) continue;
        auto* key = qobject_cast<KeyTapItem*>(child);
        if (key && key->tapHandler() && item != self->parentItem() && item->contains(item->mapFromScene(scenePos)))
            return true;
        if (targetUnder(child, scenePos, self)) return true;
    }
    return false;
}
}  // namespace

bool KeyTapItem::innerTargetAt(const QPointF& scenePos) const {
    return parentItem() && targetUnder(parentItem(), scenePos, this);
}

void KeyTapItem::lendTapHandler() {
    // Without a piece it waits on this item, never parentless (the engine would collect it).
    if (m_tapHandler) m_tapHandler->setProperty("parent", QVariant::fromValue(parentItem() ? parentItem() : this));
    updateCursor();
}

void KeyTapItem::updateCursor() {
    // The pointing hand over what a click opens, as a desktop shows it.
    if (m_tapHandler && isEnabled()) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
}

void KeyTapItem::setTabStop(bool on) {
    if (m_tabStop == on) return;
    m_tabStop = on;
    updateTabStop();
    emit tabStopChanged();
}

void KeyTapItem::updateTabStop() {
    // A hidden or disabled piece is no stop for Tab; while it still holds the focus (it goes
    // a moment later) Qt refuses the change, so it waits for the focus to leave.
    const bool on = m_tabStop && isVisible() && isEnabled();
    if (!on && hasActiveFocus()) return;
    setActiveFocusOnTab(on);
}

void KeyTapItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) lendTapHandler();
    if (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) updateTabStop();
    if (change == ItemEnabledHasChanged) updateCursor();
}

void KeyTapItem::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit activated();
        return;
    default: QQuickItem::keyPressEvent(event);
    }
}

void KeyTapItem::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    switch (event->reason()) {
    // (The window's keys bring it into view.)
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: setKeyboardFocus(true); break;
    // The window or a popup gave the focus back: the mark stays as it was.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    default: setKeyboardFocus(false); break;
    }
}

void KeyTapItem::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    updateTabStop();
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) setKeyboardFocus(false);
}

void KeyTapItem::setKeyboardFocus(bool on) {
    if (m_keyboardFocus == on) return;
    m_keyboardFocus = on;
    emit keyboardFocusChanged();
}

}  // namespace velmar::presenter

#include "moc_key_tap_item.cpp"
