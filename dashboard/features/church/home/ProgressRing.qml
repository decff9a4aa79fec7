import QtQuick
import QtQuick.Shapes
import Velmar.Theme

// A ring filled clockwise from the top to `fraction`.
Item {
    id: root
    property real fraction: 0
    property real stroke: 6
    property color color: Theme.primary
    property color trackColor: Qt.alpha(Theme.onSecondaryContainer, 0.15)
    readonly property real r: Math.min(width, height) / 2 - stroke / 2

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: root.trackColor
            strokeWidth: root.stroke
            fillColor: "transparent"
            PathAngleArc { centerX: root.width / 2; centerY: root.height / 2; radiusX: root.r; radiusY: root.r; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: root.fraction > 0 ? root.color : "transparent"
            strokeWidth: root.stroke
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: root.width / 2; centerY: root.height / 2; radiusX: root.r; radiusY: root.r
                           startAngle: -90; sweepAngle: 360 * Math.max(0, Math.min(1, root.fraction)) }
        }
    }
}
