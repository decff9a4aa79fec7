import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter

// A chip of the church header: an optional picture or icon, one line of text, an optional
// trailing icon.
Item {
    id: root
    property string pictureUrl
    property bool keepPictureSpace: false
    property string icon
    property string label
    property string trailingIcon
    property string tooltip
    property real maxWidth: 260
    signal clicked()

    readonly property bool showsPicture: pictureUrl !== "" || keepPictureSpace
    implicitHeight: 40
    implicitWidth: Math.min(maxWidth, row.implicitWidth + 24)
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceContainerHigh
        Rectangle { anchors.fill: parent; radius: parent.radius; color: Qt.alpha(Theme.onSurface, tap.pressed ? 0.12 : hover.hovered ? 0.06 : 0) }
    }
    Row {
        id: row
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Item {
            visible: root.showsPicture
            width: root.pictureUrl !== "" ? 28 : 0
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                anchors.fill: parent
                visible: root.pictureUrl !== ""
                radius: width / 2
                color: Theme.surfaceContainerHighest
                ImageNetwork { anchors.fill: parent; url: root.pictureUrl; round: true }
            }
        }
        VIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: 20
            color: Theme.primary
        }
        // The label's natural width, measured apart: the text's own implicit width follows the
        // width it is given, which made a binding loop here.
        TextMetrics { id: labelMetrics; font.pixelSize: VType.bodyMedium; font.bold: true; text: root.label }
        VText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(labelMetrics.advanceWidth) + 1, root.maxWidth - 24 - (root.pictureUrl !== "" ? 36 : 0)
                            - (root.icon !== "" ? 28 : 0) - (root.trailingIcon !== "" ? 28 : 0))
            maxLines: 1
            text: root.label
            font.pixelSize: VType.bodyMedium
            font.bold: true
            color: Theme.onSurface
        }
        VIcon {
            visible: root.trailingIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.trailingIcon
            size: 18
            color: Theme.onSurfaceVariant
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { id: tap; radius: height / 2 + 3; onActivated: root.clicked() }
    ToolTip.visible: hover.hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500
}
