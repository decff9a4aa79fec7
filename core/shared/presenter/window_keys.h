#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The window's desktop keys, for every control alike (put one in a window):
// - Enter and Return press the push button that holds the keys, as Space does: the toolkit's
//   buttons answer Space only. Switches and check boxes keep Enter for the form.
// - Tab and Shift+Tab bring what they land on into view in the scroll views around it.
class WindowKeys : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WindowKeys(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusMoved;
    bool m_tabbing = false;
};

}  // namespace velmar::presenter
