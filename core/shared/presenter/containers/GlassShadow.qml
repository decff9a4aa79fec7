import QtQuick
import Qt5Compat.GraphicalEffects

// The glass panels' shadow: black at 10 %, blur 10, 5 down.
RectangularGlow {
    property real radius: 24
    y: 5
    glowRadius: 5
    spread: 0
    cornerRadius: radius + glowRadius
    color: Qt.rgba(0, 0, 0, 0.1)
}
