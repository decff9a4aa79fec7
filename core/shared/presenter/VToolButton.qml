import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// A flat round button around an icon (`contentItem`: a bar's back arrow, a panel's toggle):
// tinted under the pointer and while pressed, ringed while the keyboard is on it.
T.ToolButton {
    id: root
    implicitWidth: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    padding: 12
    // The tinted disc is 40 across in the 48 the button takes.
    readonly property real discInset: Math.max(0, (Math.min(width, height) - 40) / 2)
    leftInset: discInset; rightInset: discInset; topInset: discInset; bottomInset: discInset
    hoverEnabled: true
    // Space presses a focused button; Enter and Return do too, as on every desktop.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: Qt.alpha(Theme.onSurface, root.down ? 0.14 : root.hovered ? 0.08 : 0)
        FocusRing { shown: root.visualFocus; radius: parent.radius + 3 }
    }
}
