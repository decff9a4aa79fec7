#include "core/shared/presenter/after_first_frame.h"

#include <QQuickWindow>

namespace velmar::presenter {

AfterFirstFrame::AfterFirstFrame(QQuickItem* parent) : QQuickItem(parent) {}

void AfterFirstFrame::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && !m_passed) watch(data.window);
}

void AfterFirstFrame::watch(QQuickWindow* window) {
    if (window == m_window) return;
    QObject::disconnect(m_swapped);
    m_window = window;
    if (!window) return;
    // The threaded render loop signals from its own thread: the state changes on ours.
    m_swapped = connect(window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::framePresented,
                        Qt::QueuedConnection);
    // A window at rest draws nothing new by itself.
    window->update();
}

void AfterFirstFrame::framePresented() {
    if (m_passed) return;
    QObject::disconnect(m_swapped);
    m_passed = true;
    emit passedChanged();
}

}  // namespace velmar::presenter

#include "moc_after_first_frame.cpp"
