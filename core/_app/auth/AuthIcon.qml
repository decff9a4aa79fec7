import QtQuick
import Velmar.Icons
import Velmar.Theme

// A glyph of the icon fonts by name ("EvaIcons.emailOutline", "EvaIcons.eyeOffOutline").
Text {
    property string name
    property real size: 24
    readonly property var g: Icons.glyph(name)
    font.family: g.fontFamily
    font.pixelSize: size
    text: g.glyph
    color: Theme.onSurface
}
