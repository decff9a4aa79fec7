#pragma once

#include <QPointer>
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
    // A pointer handler (TapTarget's TapHandler) that works on the piece this lies over, not
    // on the overlay: on the overlay it would take the presses of the controls inside the
    // piece. It stays this item's own to destroy, before the bindings it runs go.
    Q_PROPERTY(QObject* tapHandler READ tapHandler WRITE setTapHandler NOTIFY tapHandlerChanged)
    // False keeps the piece out of the Tab order while it still takes taps (a button drawn
    // transparent where it leads nowhere, that a tap may still press).
    Q_PROPERTY(bool tabStop READ tabStop WRITE setTabStop NOTIFY tabStopChanged)
public:
    explicit KeyTapItem(QQuickItem* parent = nullptr);
    ~KeyTapItem() override;

    bool keyboardFocus() const { return m_keyboardFocus; }
    QObject* tapHandler() const { return m_tapHandler; }
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool on);
    void setTapHandler(QObject* handler);
    // Another tap target's piece inside this one lies under the point: that target takes the
    // tap, as the passive taps of both would otherwise fire for one click.
    Q_INVOKABLE bool innerTargetAt(const QPointF& scenePos) const;

signals:
    void activated();
    void keyboardFocusChanged();
    void tapHandlerChanged();
    void tabStopChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setKeyboardFocus(bool on);
    void lendTapHandler();
    void updateCursor();
    void updateTabStop();
    bool m_keyboardFocus = false;
    bool m_tabStop = true;
    QPointer<QObject> m_tapHandler;
};

}  // namespace velmar::presenter
