import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A receivable: its date header when the day changes, the icon, type and net amount (hidden
// with the amounts), method and status; a tap opens its details.
Column {
    id: root
    property var row: ({})
    signal tapped()
    objectName: "payableRow"
    Item { visible: root.row.showsHeader === true; width: 1; height: 16 }
    VText {
        objectName: "payableHeader"
        visible: root.row.showsHeader === true
        x: 20
        text: root.row.dateText || ""
        font.bold: true
        color: Theme.onSurface
    }
    Item {
        width: root.width
        implicitHeight: 76
        Rectangle {
            id: circle
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: 22
            color: Theme.primaryContainer
            VIcon { anchors.centerIn: parent; name: root.row.icon || ""; size: 22; color: Theme.onPrimaryContainer }
        }
        Column {
            x: circle.x + circle.width + 12
            width: parent.width - x - 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                width: parent.width
                implicitHeight: title.implicitHeight
                VText { id: title; width: parent.width - net.implicitWidth - 8; maxLines: 1; text: root.row.title || ""; font.bold: true; color: Theme.onSurface }
                VText { id: net; objectName: "payableNet"; anchors.right: parent.right; text: root.row.net || ""; font.bold: true; color: Theme.onSurface }
            }
            Item {
                width: parent.width
                implicitHeight: method.implicitHeight
                VText { id: method; width: parent.width - status.implicitWidth - 8; maxLines: 1; text: root.row.methodLabel || ""; color: Theme.onSurfaceVariant }
                VText { id: status; anchors.right: parent.right; text: root.row.statusLabel || ""; color: Theme.onSurfaceVariant }
            }
        }
        TapTarget { onActivated: root.tapped() }
    }
    Rectangle { x: 20; width: root.width - 40; height: 1; color: Theme.outlineVariant }
}
