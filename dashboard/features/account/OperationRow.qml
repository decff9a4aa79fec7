import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A balance operation: its icon in the sign's colours, type and amount, date and status, and in
// the operations list the payment method.
Item {
    id: root
    property var record: ({})
    signal tapped()
    objectName: "operationRow"
    readonly property bool negative: record.negative === true
    implicitHeight: column.implicitHeight + 32
    Rectangle {
        id: circle
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 48; height: 48; radius: 24
        color: root.negative ? Theme.errorContainer : Theme.primaryContainer
        VIcon { anchors.centerIn: parent; name: root.record.icon || ""; size: 24; color: root.negative ? Theme.onErrorContainer : Theme.onPrimaryContainer }
    }
    Column {
        id: column
        x: circle.x + circle.width + 16
        y: 16
        width: parent.width - x - 20
        spacing: 4
        Item {
            width: parent.width
            implicitHeight: Math.max(title.implicitHeight, amount.implicitHeight)
            VText { id: title; width: parent.width - amount.implicitWidth - 8; maxLines: 1; text: root.record.title || ""; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            VText { id: amount; objectName: "operationAmount"; anchors.right: parent.right; text: root.record.amountText || ""; font.pixelSize: VType.bodyLarge; color: Theme.onSurface }
        }
        Item {
            width: parent.width
            implicitHeight: date.implicitHeight
            VText { id: date; width: parent.width - status.implicitWidth - 8; maxLines: 1; text: root.record.dateText || ""; color: Theme.onSurfaceVariant }
            VText { id: status; anchors.right: parent.right; text: root.record.statusLabel || ""; color: Theme.onSurfaceVariant }
        }
        VText { visible: !!root.record.methodLine; text: root.record.methodLine || ""; color: Theme.onSurfaceVariant }
    }
    TapTarget { onActivated: root.tapped() }
}
