import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The mark on a pie slice: a white disc with a ring and the icon in the slice's colour.
Item {
    id: badge
    property string icon
    property color color: Theme.primary
    property real diameter: 40
    width: diameter
    height: diameter
    Behavior on diameter { NumberAnimation { duration: 150 } }

    Rectangle {  // the drop shadow, offset down and right
        x: 3; y: 3
        width: badge.diameter; height: badge.diameter
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.25)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
        border.width: 2
        border.color: badge.color
        VIcon {
            anchors.centerIn: parent
            name: badge.icon
            size: badge.diameter * 0.7
            color: badge.color
        }
    }
}
