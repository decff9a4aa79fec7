#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Tells what may wait until its page is on screen (a costly effect, a heavy module) when that
// moment has come: `passed` turns true once the window has shown a frame with this item in it,
// and stays true.
class AfterFirstFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // False until a frame drawn after the item joined its window was put on screen.
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)
public:
    explicit AfterFirstFrame(QQuickItem* parent = nullptr);

    bool passed() const { return m_passed; }

signals:
    void passedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watch(QQuickWindow* window);
    void framePresented();

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_swapped;
    bool m_passed = false;
};

}  // namespace velmar::presenter
