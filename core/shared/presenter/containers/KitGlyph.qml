import QtQuick
import Velmar.Icons

// One icon of the kit's icon fonts, by its table name ("EvaIcons.upload").
Text {
    id: root
    property string name
    property real size: 24
    readonly property var glyph: Icons.glyph(name)
    font.family: glyph.fontFamily
    font.pixelSize: size
    text: glyph.glyph
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
