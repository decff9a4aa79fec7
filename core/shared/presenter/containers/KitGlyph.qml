import QtQuick
import Velmar.Presenter

// One icon of the kit's icon fonts, by its table name ("EvaIcons.upload") or a short kit name
// ("phoneOutline"), resolved as VIcon resolves it.
Text {
    id: root
    property string name
    property real size: 24
    readonly property var glyph: KitIcons.resolve(name)
    font.family: glyph.fontFamily
    font.pixelSize: size
    text: glyph.glyph
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
