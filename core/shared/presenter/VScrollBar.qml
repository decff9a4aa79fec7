import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// The kit's scroll bar, 12 across: a rounded handle over a faint track. Always on, it stays in
// sight; as needed, it shows while the view moves or the pointer is over it, when there is more
// to see.
T.ScrollBar {
    id: root
    implicitWidth: horizontal ? 48 : 12
    implicitHeight: horizontal ? 12 : 48
    padding: 0
    interactive: true
    hoverEnabled: true
    // The handle stays at least as long as the bar is thick.
    minimumSize: horizontal ? (width > 0 ? height / width : 0) : (height > 0 ? width / height : 0)
    readonly property bool shown: policy === T.ScrollBar.AlwaysOn || (policy === T.ScrollBar.AsNeeded && active && size < 1)
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 250 } }

    contentItem: Rectangle {
        implicitWidth: 12
        implicitHeight: 12
        radius: 8
        color: Qt.alpha(Theme.onSurface, root.pressed ? 0.5 : 0.35)
    }
    background: Rectangle {
        implicitWidth: 12
        implicitHeight: 12
        radius: 8
        color: Qt.alpha(Theme.onSurface, 0.08)
    }
}
