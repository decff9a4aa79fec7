import QtQuick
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

    // An image, a picture or no name has no glyph: the text is empty and draws nothing.
    Text {
        anchors.centerIn: parent
        text: root.resolved.glyph
        font.family: root.resolved.fontFamily
        font.pixelSize: root.size
        color: root.color
        renderType: Text.QtRendering
    }
    // Most icons are glyphs: the loader is given a file, and makes an item, only for an image
    // or a picture, and it carries no component of its own.
    Loader {
        anchors.fill: parent
        source: root.isImage ? "VIconImage.qml" : root.isPicture ? "VIconPicture.qml" : ""
    }
}
