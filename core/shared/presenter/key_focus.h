#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Scrolls every flickable around `item` just enough to show it, the innermost first.
void reveal(QQuickItem* item);

// `KeyFocus.visual` of any item: it holds the active focus and got it from the keyboard (Tab,
// Shift+Tab, a shortcut), not from a press. Items that are not controls have no focusReason,
// so this follows the focus events they receive.
class KeyFocusAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visual READ visual NOTIFY visualChanged)

public:
    explicit KeyFocusAttached(QObject* item);
    bool visual() const { return m_visual; }

signals:
    void visualChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setVisual(bool on);
    bool m_visual = false;
};

class KeyFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KeyFocus is an attached property")
    QML_ATTACHED(KeyFocusAttached)

public:
    static KeyFocusAttached* qmlAttachedProperties(QObject* object) { return new KeyFocusAttached(object); }
};

}  // namespace velmar::presenter
