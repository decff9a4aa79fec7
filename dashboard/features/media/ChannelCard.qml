import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// The chosen channel of a playlist or sermon form; in new mode it opens the channel picker.
Rectangle {
    id: root
    property string label
    property bool selectable: false
    signal pickRequested()
    objectName: "channelCard"
    Layout.fillWidth: true
    implicitHeight: 56
    radius: 16
    color: Theme.surfaceContainerLow
    border.width: root.selectable ? 1 : 0
    border.color: Theme.primary
    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        VIcon { name: "EvaIcons.tvOutline"; size: 22; color: Theme.onSurface }
        VText { text: root.label; font.bold: true; color: Theme.onSurface }
    }
    VIcon {
        visible: root.selectable
        name: "EvaIcons.arrowIosForward"
        size: 20
        color: Theme.onSurface
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
    }
    TapTarget { enabled: root.selectable; radius: 19; onActivated: root.pickRequested() }
}
