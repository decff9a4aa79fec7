#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The window's desktop keys, for every control alike (put one in a window):
// - Enter and Return press the push button that holds the keys, as Space does: the toolkit's
//   buttons answer Space only. Switches and check boxes keep Enter for the form.
// - Tab and Shift+Tab bring what they land on into view in the scroll views around it.
// - A popup (the toolkit's Menu too) leaves the keys on the window's content when it closes;
//   they go back to the piece that held them when it opened, if it is still shown (with its
//   focus mark only when the keyboard had brought them there).
class WindowKeys : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WindowKeys(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The last open modal of the kit closed: the keys go back now, not a moment later, since the
    // close may go straight on to push a page, which notes where the keys are to put them back
    // when it pops.
    Q_INVOKABLE void modalClosed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved();

    void giveKeysBack();
    void revealTabbed();


    QPointer<QQuickWindow> m_window;
    // The last piece outside popups that held the keys, and whether the keyboard brought them.
    QPointer<QQuickItem> m_last;
    bool m_lastByKeys = false;
    // The piece that held the keys when a popup took them, and whether the keyboard brought them.
    QPointer<QQuickItem> m_opener;
    bool m_openerByKeys = false;
    QMetaObject::Connection m_focusMoved;
    bool m_tabbing = false;
    // The piece Tab landed on, shown once the press is delivered and again once the frame after
    // it is laid out: bringing it into view can build what stands around it, which then grows.
    QPointer<QQuickItem> m_tabbed;
    bool m_revealQueued = false;
    QMetaObject::Connection m_afterLayout;
};

}  // namespace velmar::presenter
