import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Dashboard.Church.Home

// The current church on its home: logo with the visibility dot, name and @username. Filled and
// tappable (with an edit mark) only when the user may edit the church.
Rectangle {
    id: root
    property var church: ({})
    property bool editable: false
    signal tapped()

    implicitHeight: 60 + 32
    radius: 16
    border.width: 1
    border.color: Theme.secondaryContainer
    color: root.editable ? (tap.pressed ? Qt.darker(Theme.secondaryContainer, 1.05) : Theme.secondaryContainer) : "transparent"

    Item {
        id: picture
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        CircleImage {
            objectName: "churchLogo"
            anchors.fill: parent
            visible: (root.church.logo || "") !== ""
            url: root.church.logo || ""
            fallback: churchIcon
        }
        Loader { anchors.fill: parent; active: (root.church.logo || "") === ""; sourceComponent: churchIcon }
        Rectangle {
            objectName: "visibilityDot"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 20
            height: 20
            radius: 10
            color: root.church.visible ? Theme.greenColor : Theme.error
            border.width: 3
            border.color: root.editable ? Theme.secondaryContainer : Theme.surface
        }
    }
    Component {
        id: churchIcon
        Rectangle {
            objectName: "churchIcon"
            radius: 30
            color: Theme.surfaceContainerHighest
            KitGlyph { anchors.centerIn: parent; name: "Icons.business"; size: 30; color: Theme.onSurfaceVariant }
        }
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: edit.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        VText { width: parent.width; maxLines: 2; text: root.church.name || ""; color: Theme.onSurface
                font.pixelSize: VType.titleMedium; font.bold: true }
        VText { width: parent.width; maxLines: 1; text: "@" + (root.church.username || ""); color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyMedium }
    }
    KitGlyph {
        id: edit
        objectName: "editMark"
        anchors.right: parent.right
        anchors.rightMargin: root.editable ? 16 : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: root.editable
        width: visible ? 24 : 0
        name: "EvaIcons.edit"
        size: 24
        color: Theme.onSecondaryContainer
    }
    TapTarget { id: tap; enabled: root.editable; radius: root.radius + 3; onActivated: root.tapped() }
}
