import QtQuick
import QtQuick.Shapes
import Velmar.Theme

// What covers a chat while the answer is awaited: two gradients turning against each other and
// a dust of white dots, on a 30-second loop.
Item {
    id: root
    property real t  // 0..1, driven by the animation below
    readonly property real angle: t * 5 * Math.PI
    readonly property real reach: Math.sqrt(width * width + height * height) / 2
    readonly property color primaryContainer: Theme.primaryContainer.a > 0 ? Theme.primaryContainer : Theme.primary

    NumberAnimation on t {
        from: 0; to: 1; duration: 30000
        loops: Animation.Infinite
        running: root.visible
    }

    // From corner to corner, turned by `turn` around the middle.
    component TurningFill: Shape {
        id: fill
        property real turn
        property real baseAngle
        property color from
        property color to
        anchors.fill: parent
        readonly property real a: baseAngle + turn
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: fill.width / 2 - Math.cos(fill.a) * root.reach
                y1: fill.height / 2 - Math.sin(fill.a) * root.reach
                x2: fill.width / 2 + Math.cos(fill.a) * root.reach
                y2: fill.height / 2 + Math.sin(fill.a) * root.reach
                GradientStop { position: 0; color: fill.from }
                GradientStop { position: 1; color: fill.to }
            }
            PathLine { x: fill.width; y: 0 }
            PathLine { x: fill.width; y: fill.height }
            PathLine { x: 0; y: fill.height }
            PathLine { x: 0; y: 0 }
        }
    }

    TurningFill {
        baseAngle: Math.atan2(root.height, root.width)
        turn: root.angle
        from: Qt.alpha(Theme.primary, 0.6)
        to: Qt.alpha(Theme.secondaryContainer, 0.3)
    }
    TurningFill {
        baseAngle: -Math.atan2(root.height, root.width)
        turn: -root.angle
        from: Qt.alpha(Theme.secondary, 0.1)
        to: Qt.alpha(root.primaryContainer, 0.2)
    }

    Repeater {
        model: 50
        Rectangle {
            required property int index
            // Drawn anew at every frame, as the loop's value moves.
            readonly property real seed: root.t * 0 + Math.random()
            readonly property real r: Math.random() * 2
            x: seed * root.width + 5 * Math.sin(2 * Math.PI * root.t + index) - r
            y: Math.random() * root.height + 5 * Math.cos(2 * Math.PI * root.t + index) - r
            width: 2 * r; height: 2 * r; radius: r
            color: Qt.rgba(1, 1, 1, 0.5)
        }
    }
}
