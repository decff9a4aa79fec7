pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// The axes of the bar and line charts: grid lines, value labels on the left and/or right, axis
// lines, and one label per position under the plot (rotated and shrinking to fit when asked).
// The plot is the rectangle plotX, plotY, plotWidth x plotHeight of the parent.
Item {
    id: axes
    property real plotX: 0
    property real plotY: 0
    property real plotWidth: 0
    property real plotHeight: 0
    property var scale: ({ min: 0, max: 1, ticks: [] })
    property var gridTicks: scale.ticks
    property var valueText: v => ChartMath.tickLabel(v)
    property bool leftLabels: true
    property bool rightLabels: false
    property real labelWidth: 44
    property bool horizontalGrid: true
    property bool verticalGrid: false
    property var verticalAt: []           // x of the vertical grid lines, in plot coordinates
    property real gridWidth: 1
    property color gridColor: Theme.outlineVariant
    property bool axisLines: false        // left and bottom lines
    property color axisColor: Theme.outline
    // [{ x (plot coordinates), text }]
    property var bottomLabels: []
    property real bottomGap: 2
    property real rotation: 0             // degrees; -45 turns a label up to the right
    property real fontSize: 11
    property real minFontSize: fontSize
    property real bottomLabelWidth: 60
    property bool boldLabels: false
    property color labelColor: Theme.onSurfaceVariant

    anchors.fill: parent

    function yOf(v) {
        const span = scale.max - scale.min
        return plotY + plotHeight - (span > 0 ? (v - scale.min) / span * plotHeight : 0)
    }

    Repeater {
        model: axes.horizontalGrid ? axes.gridTicks : []
        Rectangle {
            required property real modelData
            x: axes.plotX
            y: axes.yOf(modelData)
            width: axes.plotWidth
            height: axes.gridWidth
            color: axes.gridColor
        }
    }
    Repeater {
        model: axes.verticalGrid ? axes.verticalAt : []
        Rectangle {
            required property real modelData
            x: axes.plotX + modelData
            y: axes.plotY
            width: axes.gridWidth
            height: axes.plotHeight
            color: axes.gridColor
        }
    }
    Repeater {
        model: axes.leftLabels || axes.rightLabels ? axes.scale.ticks : []
        Item {
            id: tick
            required property real modelData
            y: axes.yOf(modelData)
            Text {
                visible: axes.leftLabels
                x: axes.plotX - axes.labelWidth
                width: axes.labelWidth - 6
                y: -height / 2
                horizontalAlignment: Text.AlignRight
                text: axes.valueText(tick.modelData) // qmllint disable type
                font.pixelSize: axes.fontSize
                font.bold: axes.boldLabels
                color: axes.labelColor
            }
            Text {
                visible: axes.rightLabels
                x: axes.plotX + axes.plotWidth + 6
                width: axes.labelWidth - 6
                y: -height / 2
                text: axes.valueText(tick.modelData) // qmllint disable type
                font.pixelSize: axes.fontSize
                font.bold: axes.boldLabels
                color: axes.labelColor
            }
        }
    }
    Rectangle {
        visible: axes.axisLines
        x: axes.plotX; y: axes.plotY
        width: 1; height: axes.plotHeight
        color: axes.axisColor
    }
    Rectangle {
        visible: axes.axisLines
        x: axes.plotX; y: axes.plotY + axes.plotHeight
        width: axes.plotWidth; height: 1
        color: axes.axisColor
    }
    Repeater {
        model: axes.bottomLabels
        Text {
            required property var modelData
            objectName: "bottomLabel"
            // Turned about its top centre, which stands under the position.
            x: axes.plotX + modelData.x - width / 2
            y: axes.plotY + axes.plotHeight + axes.bottomGap
            width: axes.bottomLabelWidth
            transformOrigin: Item.Top
            rotation: axes.rotation
            text: modelData.text
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: modelData.text.indexOf("\n") >= 0 ? 2 : 1
            elide: Text.ElideRight
            fontSizeMode: axes.minFontSize < axes.fontSize ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: axes.minFontSize
            font.pixelSize: axes.fontSize
            font.bold: axes.boldLabels
            color: axes.labelColor
        }
    }
}
