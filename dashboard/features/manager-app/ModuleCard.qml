import QtQuick
import Velmar.Presenter
import Velmar.Theme

// One module of the store: its icon with the availability dot, title and short description.
Rectangle {
    id: root
    property var module: ({})
    property string dotColor: "red"
    signal tapped()

    implicitHeight: 70 + 24
    radius: 16
    color: tap.pressed || hover.hovered ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow

    Rectangle {
        id: tile
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 70; height: 70
        radius: 16
        color: Theme.secondaryContainer
        VIcon { anchors.centerIn: parent; name: root.module.icon || "default"; size: 34; color: Theme.onSecondaryContainer }
        Rectangle {
            objectName: "availabilityDot"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 16; height: 16; radius: 8
            color: root.dotColor === "green" ? Theme.greenColor : root.dotColor === "orange" ? "#ff9800" : Theme.error
        }
    }
    Column {
        anchors.left: tile.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        VText { width: parent.width; maxLines: 1; text: root.module.title || ""; font.bold: true }
        VText { width: parent.width; maxLines: 2; text: root.module.slug || ""; color: Theme.onSurfaceVariant }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { id: tap; radius: 19; onActivated: root.tapped() }
}
