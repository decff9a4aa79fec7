#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Keeps Tab on a list view's rows. The view's children (header, rows, footer) stay in the order
// they stand on the screen: Tab follows the children's order, and a view adds each row as it
// makes it (a row made while scrolling back up comes after the rows below it, the footer before
// them). And when rows arrive the view makes a row its current one and hands it the keys, which
// the piece of the row that held them gets back.
class RowTabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The ListView or GridView whose rows Tab walks; null leaves everything as it is.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
public:
    explicit RowTabOrder(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);

    // Restacks `content`'s children top to bottom, then left to right; true when any moved.
    static bool order(QQuickItem* content);

signals:
    void viewChanged();

private:
    void schedule();
    void watchWindow(QQuickWindow* window);
    void focusMoved();

    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_children;
    QMetaObject::Connection m_windowOfView;
    QMetaObject::Connection m_focus;
    QPointer<QQuickItem> m_held;  // the last piece inside the view that held the keys
    bool m_heldByKeys = false;
    bool m_scheduled = false;
};

}  // namespace velmar::presenter
