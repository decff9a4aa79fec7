import QtQuick
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme

// Bars per category, side by side or stacked; a value axis with round ticks (all zero still
// draws an axis from 0 to 1). Tap a bar for its tooltip.
// categories: ["jan", "fev"], series: [{ name: "Entradas", values: [10, 20], color?: ... }]
Item {
    id: chart
    property var categories: []
    property var series: []
    property bool stacked: false
    property var valueText: v => ChartMath.tickLabel(v)
    readonly property var axis: stacked ? ChartMath.stackedScale(series.map(s => s.values))
                                        : ChartMath.scale([].concat.apply([], series.map(s => s.values)))
    readonly property real axisWidth: 48
    readonly property real labelHeight: 20
    readonly property real plotHeight: height - labelHeight
    readonly property real plotWidth: width - axisWidth
    function yOf(v) { return plotHeight - (v - axis.min) / (axis.max - axis.min) * plotHeight }
    ChartPalette { id: colours }

    implicitWidth: 320
    implicitHeight: 200

    Repeater {
        model: chart.axis.ticks
        Item {
            required property real modelData
            y: chart.yOf(modelData)
            width: chart.width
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
        model: chart.categories.length
        Item {
            id: category
            required property int index
            readonly property real slot: chart.plotWidth / Math.max(chart.categories.length, 1)
            x: chart.axisWidth + index * slot
            width: slot
            height: chart.height
            Label {
                y: chart.plotHeight + 2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: chart.categories[category.index]
                font.pixelSize: 11
                color: Theme.onSurfaceVariant
            }
            Repeater {
                model: chart.series.length
                Rectangle {
                    id: bar
                    required property int index
                    readonly property real value: Math.max(Number(chart.series[index].values[category.index]) || 0, chart.stacked ? 0 : -Infinity)
                    readonly property real below: {
                        if (!chart.stacked) return 0
                        let s = 0
                        for (let i = 0; i < index; ++i) s += Math.max(Number(chart.series[i].values[category.index]) || 0, 0)
                        return s
                    }
                    readonly property real barWidth: chart.stacked ? category.slot * 0.6 : category.slot * 0.8 / chart.series.length
                    x: chart.stacked ? category.slot * 0.2 : category.slot * 0.1 + index * barWidth
                    width: Math.max(barWidth - 2, 1)
                    y: Math.min(chart.yOf(below + value), chart.yOf(below))
                    height: Math.abs(chart.yOf(below) - chart.yOf(below + value))
                    radius: chart.stacked ? 0 : 3
                    color: chart.series[index].color || colours.at(index)
                    TapHandler {
                        onTapped: {
                            tip.text = chart.categories[category.index] + " · " + chart.series[bar.index].name + ": " + chart.valueText(bar.value)
                            tip.parent = bar
                            tip.open()
                        }
                    }
                }
            }
        }
    }
    ToolTip { id: tip; timeout: 3000 }
}
