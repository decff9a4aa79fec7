import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A withdrawal: the arrow, kind and status, amount and request time; a tap opens its receipt.
Column {
    id: root
    property var row: ({})
    signal tapped()
    objectName: "withdrawalRow"
    Item {
        width: root.width
        implicitHeight: 76
        Rectangle {
            id: circle
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44; radius: 22
            color: Theme.primaryContainer
            VIcon { anchors.centerIn: parent; name: "EvaIcons.diagonalArrowRightDownOutline"; size: 22; color: Theme.onPrimaryContainer }
        }
        Column {
            x: circle.x + circle.width + 12
            width: parent.width - x - 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                width: parent.width
                implicitHeight: title.implicitHeight
                VText { id: title; objectName: "withdrawalTitle"; width: parent.width - status.implicitWidth - 8; maxLines: 1; text: root.row.title || ""; font.bold: true; color: Theme.onSurface }
                VText { id: status; objectName: "withdrawalStatus"; anchors.right: parent.right; text: root.row.statusLabel || ""; color: Theme.onSurfaceVariant }
            }
            Item {
                width: parent.width
                implicitHeight: amount.implicitHeight
                VText { id: amount; objectName: "withdrawalAmount"; width: parent.width - date.implicitWidth - 8; maxLines: 1; text: root.row.amountText || ""; font.bold: true; color: Theme.onSurface }
                VText { id: date; anchors.right: parent.right; text: root.row.dateText || ""; color: Theme.onSurfaceVariant }
            }
        }
        TapTarget { onActivated: root.tapped() }
    }
    Rectangle { x: 20; width: root.width - 40; height: 1; color: Theme.outlineVariant }
}
