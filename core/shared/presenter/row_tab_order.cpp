#include "core/shared/presenter/row_tab_order.h"

#include <algorithm>

namespace velmar::presenter {

void RowTabOrder::setView(QQuickItem* view) {
    if (view == m_view) return;
    QObject::disconnect(m_children);
    QObject::disconnect(m_windowOfView);
    m_view = view;
    m_held = nullptr;
    auto* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (content) m_children = connect(content, &QQuickItem::childrenChanged, this, &RowTabOrder::schedule);
    if (view) m_windowOfView = connect(view, &QQuickItem::windowChanged, this, &RowTabOrder::watchWindow);
    watchWindow(view ? view->window() : nullptr);
    schedule();
    emit viewChanged();
}

// Once the view has placed what it just made: a new row has no place yet when it joins.
void RowTabOrder::schedule() {
    if (m_scheduled) return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            if (m_view) order(m_view->property("contentItem").value<QQuickItem*>());
        },
        Qt::QueuedConnection);
}

void RowTabOrder::watchWindow(QQuickWindow* window) {
    QObject::disconnect(m_focus);
    if (window) m_focus = connect(window, &QQuickWindow::activeFocusItemChanged, this, &RowTabOrder::focusMoved);
}

void RowTabOrder::focusMoved() {
    QQuickItem* content = m_view ? m_view->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* now = m_view && m_view->window() ? m_view->window()->activeFocusItem() : nullptr;
    if (!content || !now || !content->isAncestorOf(now)) {
        m_held = nullptr;
        return;
    }
    // The current row took the keys from a piece inside the view that still stands there.
    const bool taken = now == m_view->property("currentItem").value<QQuickItem*>() && m_held && m_held != now &&
                       m_held->isVisible() && m_held->isEnabled() && content->isAncestorOf(m_held);
    if (!taken) {
        m_held = now;
        m_heldByKeys = now->property("keyboardFocus").toBool() || now->property("visualFocus").toBool();
        return;
    }
    // At once: a key pressed before a queued call would go on from the row the view chose.
    m_held->forceActiveFocus(m_heldByKeys ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool RowTabOrder::order(QQuickItem* content) {
    if (!content) return false;
    const QList<QQuickItem*> kids = content->childItems();
    QList<QQuickItem*> sorted = kids;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    if (sorted == kids) return false;
    for (qsizetype i = 1; i < sorted.size(); ++i) sorted[i]->stackAfter(sorted[i - 1]);
    return true;
}

}  // namespace velmar::presenter

#include "moc_row_tab_order.cpp"
