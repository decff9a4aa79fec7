#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// What KeyTapTarget is made of: a Tab stop while shown and enabled that raises `activated` on
// Enter, Return or Space and tells whether the keyboard brought the focus (for its mark). In
// C++ because every card and row of a list carries one.
class KeyTapItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Holds the focus, and got it from the keyboard (Tab, Shift+Tab, a shortcut), not a press.
    Q_PROPERTY(bool keyboardFocus READ keyboardFocus NOTIFY keyboardFocusChanged)
public:
    explicit KeyTapItem(QQuickItem* parent = nullptr);

    bool keyboardFocus() const { return m_keyboardFocus; }

signals:
    void activated();
    void keyboardFocusChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setKeyboardFocus(bool on);
    bool m_keyboardFocus = false;
};

}  // namespace velmar::presenter
