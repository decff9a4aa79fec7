import QtQuick
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Shapes
import Velmar.Theme

// A half circle filled by value / maximum (an empty arc when the maximum is not positive).
Item {
    id: gauge
    property real value: 0
    property real maximum: 100
    property string centerText: Math.round(fraction * 100) + "%"
    property string caption: ""
    property color color: Theme.primary
    readonly property real fraction: ChartMath.gaugeFraction(value, maximum)
    readonly property real outer: Math.max(Math.min(width / 2, height) - 2, 0)
    readonly property real thickness: Math.max(outer * 0.2, 6)
    readonly property real radius: Math.max(outer - thickness / 2, 1)

    implicitWidth: 220
    implicitHeight: 120

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.surfaceContainerHighest
            strokeWidth: gauge.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: gauge.width / 2; centerY: gauge.height - gauge.thickness / 2; radiusX: gauge.radius; radiusY: gauge.radius; startAngle: 180; sweepAngle: 180 }
        }
        ShapePath {
            strokeColor: gauge.fraction > 0 ? gauge.color : "transparent"
            strokeWidth: gauge.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: gauge.width / 2; centerY: gauge.height - gauge.thickness / 2; radiusX: gauge.radius; radiusY: gauge.radius; startAngle: 180; sweepAngle: 180 * gauge.fraction }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: gauge.centerText; font.pixelSize: 22; font.bold: true; color: Theme.onSurface }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: gauge.caption; visible: text !== ""; color: Theme.onSurfaceVariant }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && gauge.caption !== ""
    ToolTip.text: gauge.caption + ": " + ChartMath.tickLabel(gauge.value) + " / " + ChartMath.tickLabel(gauge.maximum)
}
