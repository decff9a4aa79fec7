import QtQuick
import QtQuick.Templates as T
import Velmar.Theme
import Velmar.Presenter
import Velmar.Icons

// A round icon button of the headers, with its tooltip. `glyph` (a code point of the Material
// font) stands in for icons the icon table does not carry.
Item {
    id: root
    property string icon
    property string glyph
    property string tooltip
    property real size: 22
    property color color: Theme.onSurfaceVariant
    signal clicked()

    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Accessible.name: tooltip

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(Theme.onSurface, tap.pressed ? 0.14 : hover.hovered ? 0.08 : 0)
    }
    VIcon { anchors.centerIn: parent; visible: root.glyph === ""; name: root.icon; size: root.size; color: root.color }
    Text {
        anchors.centerIn: parent
        visible: root.glyph !== ""
        text: root.glyph
        font.family: Icons.materialFamily
        font.pixelSize: root.size
        color: root.color
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { id: tap; radius: width / 2 + 3; onActivated: root.clicked() }
    T.ToolTip.visible: hover.hovered && tooltip !== ""
    T.ToolTip.text: tooltip
    T.ToolTip.delay: 500
}
