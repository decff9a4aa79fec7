import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Dashboard.Church.Home

// The profile score card: a ring with the whole percentage, the title over the subtitle and a
// chevron; a tap says tapped.
Rectangle {
    id: root
    property real progress: 0
    property string title
    property string subtitle
    signal tapped()

    implicitWidth: 400
    implicitHeight: Math.max(60, texts.implicitHeight) + 32
    radius: 16
    color: tap.pressed ? Qt.darker(Theme.secondaryContainer, 1.05) : Theme.secondaryContainer

    ProgressRing {
        id: ring
        objectName: "progressRing"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        stroke: 6
        fraction: root.progress / 100
        VText {
            objectName: "progressText"
            anchors.centerIn: parent
            text: Math.trunc(root.progress) + "%"
            color: Theme.onSecondaryContainer
            font.pixelSize: VType.bodyMedium
            font.bold: true
        }
    }
    Column {
        id: texts
        anchors.left: ring.right
        anchors.leftMargin: 16
        anchors.right: chevron.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        VText { width: parent.width; text: root.title; color: Theme.onSecondaryContainer; font.pixelSize: VType.titleMedium; font.bold: true }
        VText { width: parent.width; text: root.subtitle; color: Theme.onSecondaryContainer; font.pixelSize: VType.bodyMedium }
    }
    KitGlyph {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        name: "EvaIcons.chevronRight"
        size: 24
        color: Theme.onSecondaryContainer
    }
    TapTarget { id: tap; radius: root.radius + 3; onActivated: root.tapped() }
}
