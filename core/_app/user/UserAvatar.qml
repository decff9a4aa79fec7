import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The member's picture, or the initial of the name; an empty name draws the plain circle.
Rectangle {
    property string avatar
    property string initial
    property real size: 96
    width: size
    height: size
    radius: size / 2
    color: Theme.primary
    border.color: Theme.surface
    border.width: 3
    VText {
        anchors.centerIn: parent
        visible: parent.avatar === ""
        text: parent.initial
        color: Theme.onPrimary
        font.pixelSize: 24
        font.bold: true
    }
    CircleNetworkImage {
        anchors.fill: parent
        anchors.margins: parent.border.width
        visible: parent.avatar !== ""
        url: parent.avatar
    }
}
