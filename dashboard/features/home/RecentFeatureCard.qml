import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Icons

// One launched feature: badge, modules, name and subtitle; a tap opens its details.
Rectangle {
    id: root
    property var item: ({})
    readonly property real naturalHeight: col.implicitHeight + 32
    width: 280
    radius: 16
    color: Theme.surfaceContainerLow
    border.width: 1
    border.color: Theme.outlineVariant

    Rectangle { anchors.fill: parent; radius: parent.radius; color: Qt.alpha(Theme.onSurface, tap.pressed ? 0.1 : hover.hovered ? 0.05 : 0) }
    Column {
        id: col
        x: 16; y: 16
        width: parent.width - 32
        spacing: 8
        Item {
            width: parent.width
            height: 26
            Rectangle {
                width: badge.implicitWidth + 16
                height: 22
                radius: 11
                color: Qt.alpha(Theme.primary, 0.14)
                anchors.verticalCenter: parent.verticalCenter
                VText { id: badge; anchors.centerIn: parent; text: "NOVO"; color: Theme.primary
                        font.pixelSize: VType.px(11); font.bold: true }
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "\ueb9b"  // rocket_launch of the Material font
                font.family: Icons.materialFamily
                font.pixelSize: 22
                color: Theme.primary
            }
        }
        VText { width: parent.width; maxLines: 1; text: root.item.modulesLine || ""
                color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
        VText { width: parent.width; maxLines: 2; text: root.item.name || ""
                color: Theme.onSurface; font.pixelSize: VType.titleMedium; font.bold: true }
        VText { width: parent.width; maxLines: 3; text: root.item.subtitle || ""
                color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyMedium }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { id: tap; radius: 19; onActivated: root.open() }
    // By address: the roadmap module compiles when a card is first opened.
    function open() {
        VModal.openModalPage(Qt.createComponent("qrc:/Velmar/Dashboard/Roadmap/RoadmapDetailsPage.qml"), { item: root.item }, null)
    }
}
