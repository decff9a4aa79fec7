import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Home

// One church of the side strip: a marker bar for the current church, its logo (or the first
// two letters of its name) and its name as tooltip.
Item {
    id: root
    property var church: ({})
    property bool selected: false
    property real size: 50
    signal tapped()

    implicitWidth: 4 + 6 + size
    implicitHeight: size

    Rectangle {
        objectName: "selectionMarker"
        anchors.verticalCenter: parent.verticalCenter
        width: 4
        height: 20
        radius: 2
        color: root.selected ? Theme.primary : "transparent"
    }
    Item {
        id: avatar
        x: 10
        width: root.size
        height: root.size
        CircleImage {
            anchors.centerIn: parent
            visible: root.church.logo !== ""
            width: root.size
            height: root.size - 6
            url: root.church.logo || ""
            fallback: initialsBadge
        }
        Loader { anchors.centerIn: parent; active: !root.church.logo; sourceComponent: initialsBadge }
    }
    Component {
        id: initialsBadge
        Rectangle {
            width: 48
            height: 48
            radius: 24
            color: Theme.secondaryContainer
            VText { objectName: "initials"; anchors.centerIn: parent; text: root.church.initials || ""
                    color: Theme.onSecondaryContainer; font.pixelSize: VType.titleMedium; font.bold: true }
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: root.church.name || ""
    // The whole entry takes the tap; the ring circles the picture.
    TapTarget { objectName: "churchIconKeys"; anchors.fill: avatar; radius: root.size / 2 + 3; onActivated: root.tapped() }
}
