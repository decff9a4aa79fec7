import QtQuick
import Velmar.Presenter

// One icon of the kit's icon fonts, by its table name ("EvaIcons.upload") or a short kit name
// ("phoneOutline"), resolved as VIcon resolves it.
Text {
    id: root
    property string name
    property real size: 24
    readonly property var glyph: KitIcons.resolve(name)
    // An image's name has no glyph, and no family: an empty one would make Qt open the first
    // font of the script to measure the empty text.
    font.family: glyph.fontFamily || Qt.application.font.family
    font.pixelSize: size
    text: glyph.glyph
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
