#include "core/shared/presenter/window_keys.h"

#include "core/shared/presenter/focus_reveal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace velmar::presenter {

namespace {
bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isTab(const QKeyEvent* key) { return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab; }

// Button, ToolButton, RoundButton and a list's row (ItemDelegate): what a click presses, not the
// toggles (Switch, CheckBox and their row forms), whose Enter is the form's.
QQuickItem* focusedPushButton(QQuickWindow* window) {
    QQuickItem* item = window->activeFocusItem();
    if (!item || !item->isEnabled() || !item->isVisible()) return nullptr;
    const bool row = item->inherits("QQuickItemDelegate") && !item->inherits("QQuickCheckDelegate") &&
                     !item->inherits("QQuickSwitchDelegate") && !item->inherits("QQuickRadioDelegate");
    return item->inherits("QQuickButton") || row ? item : nullptr;
}
}  // namespace

void WindowKeys::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || data.window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    QObject::disconnect(m_focusMoved);
    m_window = data.window;
    if (!m_window) return;
    m_window->installEventFilter(this);
    m_focusMoved = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &WindowKeys::focusMoved);
}

void WindowKeys::focusMoved() {
    if (m_tabbing && m_window) reveal(m_window->activeFocusItem());
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QQuickItem::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (isTab(key) && event->type() == QEvent::KeyPress) {
        // The focus moves while the window delivers this press.
        m_tabbing = true;
        QMetaObject::invokeMethod(this, [this] { m_tabbing = false; }, Qt::QueuedConnection);
        return QQuickItem::eventFilter(watched, event);
    }
    QQuickItem* button = isEnter(key) ? focusedPushButton(m_window) : nullptr;
    if (!button) return QQuickItem::eventFilter(watched, event);
    // The press and the release of Space, as the button takes them; Enter's own release and its
    // repeats go nowhere.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &release);
    }
    return true;
}

}  // namespace velmar::presenter

#include "moc_window_keys.cpp"
