#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// Keeps a list view's children (header, rows, footer) in the order they stand on the screen, so
// Tab goes down the rows. Tab follows the children's order, and a view adds each row as it makes
// it: a row made while scrolling back up comes after the rows below it, the footer before them.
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

    QPointer<QQuickItem> m_view;
    QMetaObject::Connection m_children;
    bool m_scheduled = false;
};

}  // namespace velmar::member
