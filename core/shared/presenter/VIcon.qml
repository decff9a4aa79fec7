import QtQuick
import QtQuick.Controls.impl
import Velmar.Presenter
import Velmar.Theme

// One house icon: `name` is an icon of the icon fonts ("home", "EvaIcons.homeOutline",
// "Icons.speed"), drawn as its glyph, an image URL drawn in `color`, or a web picture (a module
// whose icon is a photo), shown as it is. Empty draws nothing.
Item {
    id: root
    property string name
    property real size: 24
    property color color: Theme.onSurface
    readonly property var resolved: KitIcons.resolve(name)
    readonly property bool empty: name === ""
    readonly property bool isImage: !empty && resolved.source !== ""
    readonly property bool isPicture: !empty && resolved.picture !== ""

    implicitWidth: empty ? 0 : size
    implicitHeight: empty ? 0 : size

    Text {
        anchors.centerIn: parent
        visible: !root.empty && !root.isImage && !root.isPicture
        text: root.resolved.glyph
        font.family: root.resolved.fontFamily
        font.pixelSize: root.size
        color: root.color
        renderType: Text.QtRendering
    }
    // Most icons are glyphs: the image item is made only for an image icon.
    Loader {
        anchors.fill: parent
        active: root.isImage
        sourceComponent: IconImage {
            source: root.resolved.source // qmllint disable unqualified
            sourceSize: Qt.size(root.size, root.size) // qmllint disable unqualified
            color: root.color // qmllint disable unqualified
        }
    }
    Loader {
        anchors.fill: parent
        active: root.isPicture
        sourceComponent: ImageNetwork {
            url: root.resolved.picture // qmllint disable unqualified
            radius: root.size / 6 // qmllint disable unqualified
        }
    }
}
