/*
 * Makes the stacking order of a view's children match their place on the screen. A change to the
 * content item's children queues one pass, which sorts them by position and restacks them.
 */
#include "core/_app/user/member/row_tab_order.h"

#include <algorithm>

namespace velmar::member {

void RowTabOrder::setView(QQuickItem* view) {
    if (view == m_view) return;
    // Without this the old view's content would go on queuing passes for the new one.
    QObject::disconnect(m_children);
    m_view = view;
    auto* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (content) m_children = connect(content, &QQuickItem::childrenChanged, this, &RowTabOrder::schedule);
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
            // The view may be destroyed before the queued call runs; the QPointer is then null.
            if (m_view) order(m_view->property("contentItem").value<QQuickItem*>());
        },
        Qt::QueuedConnection);
}

bool RowTabOrder::order(QQuickItem* content) {
    if (!content) return false;
    const QList<QQuickItem*> kids = content->childItems();
    QList<QQuickItem*> sorted = kids;
    // Items at the same position keep their current relative order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    if (sorted == kids) return false;
    // Children at y 80, 0, 40 are stacked as 0, 40, 80.
    for (qsizetype i = 1; i < sorted.size(); ++i) sorted[i]->stackAfter(sorted[i - 1]);
    return true;
}

}  // namespace velmar::member
