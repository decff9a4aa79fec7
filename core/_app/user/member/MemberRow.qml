import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards

// One row of a member list: a round badge (an icon or a picture, with an optional small image
// at its corner), an optional tag, a bold heading, a line and a small line. The whole row taps.
Item {
    id: root
    property string badgeIcon: "EvaIcons.peopleOutline"
    property string badgePicture
    property string cornerImage
    property string tag
    property string heading
    property string line
    property string smallLine
    signal tapped()

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(72, texts.implicitHeight + 24)

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent"
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { radius: 4; onActivated: root.tapped() }

    Rectangle {
        id: badge
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        color: Theme.secondaryContainer
        VIcon { anchors.centerIn: parent; visible: root.badgeIcon !== ""; name: root.badgeIcon; size: 24; color: Theme.onSecondaryContainer }
        Image {
            anchors.centerIn: parent
            visible: root.badgePicture !== ""
            source: root.badgePicture
            width: 24
            height: 24
            sourceSize.width: 48; sourceSize.height: 48
        }
        CircleNetworkImage {
            visible: root.cornerImage !== ""
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            width: 24
            height: 24
            url: root.cornerImage
        }
    }
    ColumnLayout {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            HighlightMessageCard { text: root.tag; colorSystem: "secondaryContainer" }
            VText { Layout.fillWidth: true; text: root.heading; font.bold: true; maxLines: 1; color: Theme.onSurface
                    font.pixelSize: VType.titleMedium }
        }
        VText { Layout.fillWidth: true; visible: root.line !== ""; text: root.line; maxLines: 2; color: Theme.onSurface }
        VText { Layout.fillWidth: true; visible: root.smallLine !== ""; text: root.smallLine; color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodySmall }
    }
}
