import QtQuick
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Shapes
import Velmar.Theme

// A pie with the share written inside each slice; tap a slice for its tooltip.
// slices: [{ label: "Dízimos", value: 1200, color?: "#..." }]. All zero: an empty ring and emptyText.
Item {
    id: chart
    property var slices: []
    property string emptyText: "Sem dados no período"
    property var valueText: v => ChartMath.tickLabel(v)
    readonly property var geometry: ChartMath.slices(slices.map(s => s.value))
    readonly property real radius: Math.min(width, height) / 2 - 4
    ChartPalette { id: colours }

    implicitWidth: 240
    implicitHeight: 240

    Shape {
        anchors.fill: parent
        visible: chart.geometry.length === 0
        ShapePath {
            strokeColor: Theme.outlineVariant
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc { centerX: chart.width / 2; centerY: chart.height / 2; radiusX: chart.radius; radiusY: chart.radius; startAngle: 0; sweepAngle: 360 }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: chart.geometry.length === 0
        text: chart.emptyText
        color: Theme.onSurfaceVariant
    }

    Repeater {
        model: chart.geometry.length
        Item {
            id: slice
            required property int index
            readonly property var g: chart.geometry[index]
            readonly property var entry: chart.slices[index]
            anchors.fill: parent
            visible: g.sweep > 0
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: Theme.surface
                    strokeWidth: 1
                    fillColor: slice.entry.color || colours.at(slice.index)
                    startX: chart.width / 2
                    startY: chart.height / 2
                    // Angles from 12 o'clock, clockwise; Shapes count from 3 o'clock.
                    PathAngleArc { centerX: chart.width / 2; centerY: chart.height / 2; radiusX: chart.radius; radiusY: chart.radius
                        startAngle: slice.g.start - 90; sweepAngle: slice.g.sweep; moveToStart: false }
                    PathLine { x: chart.width / 2; y: chart.height / 2 }
                }
            }
            Label {
                readonly property real a: (slice.g.midAngle - 90) * Math.PI / 180
                visible: slice.g.percent >= 5  // too thin a slice has no room for its label
                x: chart.width / 2 + Math.cos(a) * chart.radius * 0.62 - width / 2
                y: chart.height / 2 + Math.sin(a) * chart.radius * 0.62 - height / 2
                text: Math.round(slice.g.percent) + "%"
                color: Theme.onPrimary
                font.bold: true
            }
        }
    }
    TapHandler {
        onTapped: point => {
            const dx = point.position.x - chart.width / 2, dy = point.position.y - chart.height / 2
            if (Math.hypot(dx, dy) > chart.radius || chart.geometry.length === 0) return
            let deg = Math.atan2(dy, dx) * 180 / Math.PI + 90
            if (deg < 0) deg += 360
            for (let i = 0; i < chart.geometry.length; ++i) {
                const g = chart.geometry[i]
                if (deg >= g.start && deg < g.start + g.sweep) {
                    tip.text = chart.slices[i].label + ": " + chart.valueText(chart.slices[i].value)
                    tip.x = point.position.x
                    tip.y = point.position.y
                    tip.open()
                    return
                }
            }
        }
    }
    ToolTip { id: tip; timeout: 3000 }
}
