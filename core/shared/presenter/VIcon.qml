import QtQuick
import QtQuick.Controls.impl
import Velmar.Presenter
import Velmar.Theme

// One house icon: `name` is an icon of the icon fonts ("home", "EvaIcons.homeOutline",
// "Icons.speed"), drawn as its glyph, or an image URL drawn tinted. Empty draws nothing.
Item {
    id: root
    property string name
    property real size: 24
    property color color: Theme.onSurface
    readonly property var resolved: KitIcons.resolve(name)
    readonly property bool empty: name === ""

    implicitWidth: empty ? 0 : size
    implicitHeight: empty ? 0 : size

    Text {
        anchors.centerIn: parent
        visible: !root.empty && root.resolved.source === ""
        text: root.resolved.glyph
        font.family: root.resolved.fontFamily
        font.pixelSize: root.size
        color: root.color
        renderType: Text.QtRendering
    }
    IconImage {
        anchors.fill: parent
        visible: root.resolved.source !== ""
        source: root.resolved.source
        sourceSize: Qt.size(root.size, root.size)
        color: root.color
    }
}
