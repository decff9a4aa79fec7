import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The surface of the button-like token cards: the same colours in every state, only a press
// ripple showing the touch, and the action run without argument.
Rectangle {
    id: root
    property var tapAction
    property string colorSystem
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken(colorSystem) }  // re-read when the theme changes
    readonly property bool tappable: typeof tapAction === "function"
    // What an icon or text drawn on the surface is coloured with.
    readonly property color contentColor: root.colors.onColor
    default property alias content: holder.data
    signal tapped()
    color: colors.color
    clip: true
    Rectangle { anchors.fill: parent; radius: root.radius; visible: tap.pressed && root.tappable; color: Qt.alpha(root.colors.onColor, 0.12) }
    Item { id: holder; anchors.fill: parent }
    TapTarget {
        id: tap
        enabled: root.tappable
        radius: root.radius + 3
        onActivated: { root.tapAction(); root.tapped() } // qmllint disable type
    }
}
