import QtQuick
import Qt5Compat.GraphicalEffects

// A soft shadow under a rounded panel: black at 10 %, blur 10, 5 down unless told otherwise.
// A shader draws it, so it is only made where the scene has a GPU behind it; elsewhere the
// panel goes without.
Item {
    id: root
    property real radius: 24
    property real glowRadius: 5
    property real spread: 0
    property real offset: 5
    property color color: Qt.rgba(0, 0, 0, 0.1)
    readonly property bool drawn: glow.active

    Loader {
        id: glow
        y: root.offset
        width: root.width
        height: root.height
        active: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: RectangularGlow {
            glowRadius: root.glowRadius
            spread: root.spread
            cornerRadius: root.radius + root.glowRadius
            color: root.color
        }
    }
}
