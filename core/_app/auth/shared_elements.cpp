#include "core/_app/auth/shared_elements.h"

#include <QQuickWindow>

namespace velmar::auth {

namespace {
// Visible and not faded out (an element under a panel at opacity 0 shows nothing).
bool seen(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    qreal opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem()) opacity *= i->opacity();
    return opacity > 0.01;
}
}  // namespace

void SharedElements::add(QQuickItem* item, const QString& tag) {
    if (!item || tag.isEmpty()) return;
    remove(item);
    m_entries.append({item, tag});
}

void SharedElements::remove(QQuickItem* item) {
    m_entries.removeIf([item](const Entry& e) { return e.item.isNull() || e.item == item; });
}

QQuickItem* SharedElements::partner(QQuickItem* item, bool newer) const {
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].item == item) at = i;
    if (at < 0) return nullptr;
    const QString& tag = m_entries[at].tag;
    auto shown = [&](const Entry& e) {
        // Pages deep in the stack are hidden; only the page being left or revealed counts.
        return e.item && e.tag == tag && seen(e.item) && e.item->window() == item->window() &&
               e.item->width() > 0;
    };
    if (newer) {
        for (qsizetype i = m_entries.size() - 1; i > at; --i)
            if (shown(m_entries[i])) return m_entries[i].item;
    } else {
        for (qsizetype i = at - 1; i >= 0; --i)
            if (shown(m_entries[i])) return m_entries[i].item;
    }
    return nullptr;
}

}  // namespace velmar::auth

#include "moc_shared_elements.cpp"
