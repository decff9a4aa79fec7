import QtQuick
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Shapes
import Velmar.Theme

// Lines over categories with round ticks; tap near a point for its value.
// categories: ["01/05", ...], series: [{ name, values: [...], color? }]
Item {
    id: chart
    property var categories: []
    property var series: []
    property var valueText: v => ChartMath.tickLabel(v)
    readonly property var axis: ChartMath.scale([].concat.apply([], series.map(s => s.values)))
    readonly property real axisWidth: 48
    readonly property real labelHeight: 20
    readonly property real plotHeight: height - labelHeight
    readonly property real plotWidth: width - axisWidth - 8
    function yOf(v) { return plotHeight - ((Number(v) || 0) - axis.min) / (axis.max - axis.min) * plotHeight }
    function xOf(i) { return axisWidth + (categories.length > 1 ? i * plotWidth / (categories.length - 1) : plotWidth / 2) }
    ChartPalette { id: colours }

    implicitWidth: 320
    implicitHeight: 200

    Repeater {
        model: chart.axis.ticks
        Item {
            required property real modelData
            y: chart.yOf(modelData)
            Rectangle { x: chart.axisWidth; width: chart.plotWidth; height: 1; color: Theme.outlineVariant }
            Label {
                width: chart.axisWidth - 6
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                text: chart.valueText(modelData)
                font.pixelSize: 11
                color: Theme.onSurfaceVariant
            }
        }
    }
    Repeater {
        model: chart.categories
        Label {
            required property int index
            required property string modelData
            x: chart.xOf(index) - width / 2
            y: chart.plotHeight + 2
            text: modelData
            font.pixelSize: 11
            color: Theme.onSurfaceVariant
        }
    }
    Repeater {
        model: chart.series.length
        Shape {
            id: line
            required property int index
            anchors.fill: parent
            ShapePath {
                strokeColor: chart.series[line.index].color || colours.at(line.index)
                strokeWidth: 2
                fillColor: "transparent"
                PathPolyline {
                    path: chart.series[line.index].values.map((v, i) => Qt.point(chart.xOf(i), chart.yOf(v)))
                }
            }
        }
    }
    TapHandler {
        onTapped: point => {
            if (chart.categories.length === 0) return
            const step = chart.categories.length > 1 ? chart.plotWidth / (chart.categories.length - 1) : chart.plotWidth
            const i = Math.max(0, Math.min(chart.categories.length - 1, Math.round((point.position.x - chart.axisWidth) / step)))
            tip.text = chart.categories[i] + "\n" + chart.series.map(s => s.name + ": " + chart.valueText(s.values[i] || 0)).join("\n")
            tip.x = chart.xOf(i)
            tip.y = point.position.y
            tip.open()
        }
    }
    ToolTip { id: tip; timeout: 3000 }
}
