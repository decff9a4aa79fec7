import QtQuick
import Velmar.Theme

// An item's status badge and, with a prevision, its prevision badge.
Row {
    id: root
    property var row: ({})
    spacing: 8
    component Badge: Rectangle {
        property alias text: label.text
        height: 26
        width: label.implicitWidth + 20
        radius: 13
        color: Theme.secondaryContainer
        Text { id: label; anchors.centerIn: parent; color: Theme.onSecondaryContainer; font.pixelSize: 12; font.bold: true }
    }
    Badge { objectName: "statusBadge"; text: root.row.badge || "" }
    Badge { objectName: "previsionBadge"; visible: !!root.row.previsionShown; text: root.row.prevision || "" }
}
