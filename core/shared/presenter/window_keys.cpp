#include "core/shared/presenter/window_keys.h"

#include "core/shared/presenter/focus_reveal.h"
#include "core/shared/presenter/key_tap_item.h"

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
// toggles (Switch, CheckBox and their row forms), whose Enter is the form's, nor the rows of Qt's
// own file chooser, whose Enter chooses the file or opens the folder (a click only marks it).
QQuickItem* focusedPushButton(QQuickWindow* window) {
    QQuickItem* item = window->activeFocusItem();
    if (!item || !item->isEnabled() || !item->isVisible()) return nullptr;
    const bool row = item->inherits("QQuickItemDelegate") && !item->inherits("QQuickCheckDelegate") &&
                     !item->inherits("QQuickSwitchDelegate") && !item->inherits("QQuickRadioDelegate") &&
                     !item->inherits("QQuickFileDialogDelegate") && !item->inherits("QQuickFolderDialogDelegate");
    return item->inherits("QQuickButton") || row ? item : nullptr;
}

bool inPopup(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickPopupItem")) return true;
    return false;
}

// It holds the keys and got them from the keyboard: its focus mark shows.
bool keyboardFocused(const QQuickItem* item) {
    if (const auto* piece = qobject_cast<const KeyTapItem*>(item)) return piece->keyboardFocus();
    return item->inherits("QQuickControl") && item->property("visualFocus").toBool();
}
}  // namespace

void WindowKeys::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || data.window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    QObject::disconnect(m_focusMoved);
    QObject::disconnect(m_afterLayout);
    m_window = data.window;
    if (!m_window) return;
    m_window->installEventFilter(this);
    m_focusMoved = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &WindowKeys::focusMoved);
}

void WindowKeys::focusMoved() {
    if (!m_window) return;
    QQuickItem* item = m_window->activeFocusItem();
    // Not from inside the move: the scroll it makes can build pieces that move the keys again.
    if (m_tabbing && !m_revealQueued) {
        m_revealQueued = true;
        QMetaObject::invokeMethod(this, &WindowKeys::revealTabbed, Qt::QueuedConnection);
    }
    if (!item) return;
    if (inPopup(item)) {
        if (!m_opener && m_last) {
            m_opener = m_last;
            m_openerByKeys = m_lastByKeys;
        }
        return;
    }
    // A closing popup leaves the keys on the window's content, above the piece it opened from.
    if (m_opener && item != m_opener && item->isAncestorOf(m_opener)) {
        QMetaObject::invokeMethod(this, &WindowKeys::giveKeysBack, Qt::QueuedConnection);
        return;
    }
    m_last = item;
    m_lastByKeys = keyboardFocused(item);
    m_opener = nullptr;
}

void WindowKeys::revealTabbed() {
    m_revealQueued = false;
    if (!m_window) return;
    m_tabbed = m_window->activeFocusItem();
    reveal(m_tabbed);
    QObject::disconnect(m_afterLayout);
    // Emitted once the next frame's items are laid out, before it is drawn.
    m_afterLayout = connect(m_window, &QQuickWindow::afterAnimating, this, [this] {
        QObject::disconnect(m_afterLayout);
        if (m_window && m_tabbed && m_window->activeFocusItem() == m_tabbed) reveal(m_tabbed);
    });
}

void WindowKeys::modalClosed() {
    const QQuickItem* now = m_window ? m_window->activeFocusItem() : nullptr;
    if (m_opener && !(now && inPopup(now))) giveKeysBack();
}

void WindowKeys::giveKeysBack() {
    QPointer<QQuickItem> opener = m_opener;
    m_opener = nullptr;
    if (!m_window || !opener || !opener->isVisible() || !opener->isEnabled()) return;
    // Unless something took the keys meanwhile (the popup's choice put them on a field).
    QQuickItem* now = m_window->activeFocusItem();
    if (now && (now == opener || !now->isAncestorOf(opener))) return;
    // Opened from the mouse, the piece gets the keys without its focus mark: the next Tab goes
    // on from it rather than from the page's top.
    opener->forceActiveFocus(m_openerByKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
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
