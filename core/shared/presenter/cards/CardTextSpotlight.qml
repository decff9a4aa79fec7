import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A small label in the secondary colour.
Item {
    id: root
    property string text
    implicitWidth: badge.width
    implicitHeight: badge.height
    Rectangle {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        width: label.implicitWidth + 16
        height: label.implicitHeight + 4
        radius: 5
        color: Theme.secondary
        Text {
            id: label
            anchors.centerIn: parent
            text: root.text
            color: Theme.onSecondary
            font.pixelSize: VType.bodyMedium
            font.bold: true
        }
    }
}
