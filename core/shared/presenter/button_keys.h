#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Enter and Return press the push button that holds the keys, as Space does: the toolkit's
// buttons answer Space only, and a desktop user presses a focused button with Enter. Put one
// in a window; switches and check boxes keep Enter for the form.
class ButtonKeys : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ButtonKeys(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
};

}  // namespace velmar::presenter
