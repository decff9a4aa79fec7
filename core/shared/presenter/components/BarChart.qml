pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Components
import QtQuick.Shapes
import Velmar.Theme

// Bars per category, side by side or stacked (positive values up from zero, negative ones down
// from it), with round or fixed value axes. Domains configure the look (per-bar colours, a
// gradient, rounded far ends, spacing, labels) and the interaction: a shared highlight index
// (the bar under the pointer, wider and at 80 %), tap selection with a pause, tooltips.
// categories: ["jan", "fev"]; series: [{ name, values: [10, -20], color?, colors?: [per bar] }]
Item {
    id: chart
    property var categories: []
    property var series: []
    property bool stacked: false
    property var valueText: v => ChartMath.tickLabel(v)

    // Bars
    property real barWidth: 0            // 0: from the room each category has
    property real highlightWidth: 0      // the highlighted bar's width; 0: as the others
    property real radius: 3              // the far end's corners; the base stays square
    property string spacing: "around"    // "around" or "between" (first and last at the edges)
    property var gradient: null          // { top, bottom }: every bar shaded from bottom to top
    property real barOpacity: 1

    // Value axis: NaN bounds come from the data; labelInterval 1 puts a label at every whole unit.
    property real axisMin: NaN
    property real axisMax: NaN
    property real labelInterval: 0
    property real gridInterval: 0        // 0: a grid line at every label
    property bool leftAxis: true
    property bool rightAxis: false
    property bool showGrid: true
    property bool verticalGrid: false    // a line through every category's centre too
    property bool axisLines: false
    property real axisWidth: leftAxis || rightAxis ? 48 : 0
    property alias gridColor: axes.gridColor
    property alias gridWidth: axes.gridWidth

    // Category labels
    property real labelHeight: 20
    property real labelRotation: 0
    property real labelSize: 11
    property real labelMinSize: labelSize
    property real labelGap: 2
    property bool boldLabels: false
    property color labelColor: Theme.onSurfaceVariant

    // Interaction
    property int highlightIndex: -1
    signal highlightRequested(int index)
    property bool selectable: false
    property int selectedIndex: -1
    property int tapPauseMs: 600
    signal selectionRequested(int index)

    // Tooltips: tooltipText(seriesIndex, index, value) -> text ("" for none)
    property var tooltipText: (s, i, v) => (chart.categories[i] || "") + "\n" + chart.valueText(v)
    property bool tooltipsAlways: false
    property color tooltipColor: Theme.primaryContainer
    property color tooltipTextColor: Theme.onPrimaryContainer
    property real tooltipRadius: 8
    property real tooltipPadding: 8
    property real tooltipMaxWidth: 200

    readonly property real plotX: leftAxis ? axisWidth : 0
    readonly property real plotWidth: Math.max(0, width - plotX - (rightAxis ? axisWidth : 0))
    readonly property real plotTop: tooltipsAlways ? 28 : 4
    readonly property real plotHeight: Math.max(0, height - labelHeight - plotTop)
    readonly property int count: categories.length
    readonly property real ownBarWidth: barWidth > 0 ? barWidth
        : (count > 0 ? plotWidth / count * (stacked ? 0.6 : 0.8 / Math.max(series.length, 1)) : 0)
    readonly property real groupWidth: stacked ? ownBarWidth : ownBarWidth * Math.max(series.length, 1)
    readonly property var centres: ChartMath.barCentres(count, plotWidth, Math.max(groupWidth, highlightWidth), spacing)
    readonly property var values: series.reduce((all, s) => all.concat(s.values.map(v => Number(v) || 0)), [])
    readonly property var scale: stacked && isNaN(axisMin) && isNaN(axisMax)
        ? ChartMath.stackedScale(series.map(s => s.values))
        : ChartMath.axis(values, axisMin, axisMax, labelInterval, Math.max(2, Math.floor(plotHeight / 14)))
    property int pointerIndex: -1
    ChartPalette { id: colours }

    function yOf(v) { return axes.yOf(v) }
    function valueAt(s, i) { return Number(series[s].values[i]) || 0 }
    // Where a bar starts: its stack below it, of its own sign.
    function baseOf(s, i) {
        if (!stacked) return 0
        const v = valueAt(s, i)
        let b = 0
        for (let k = 0; k < s; ++k) {
            const w = valueAt(k, i)
            if ((w >= 0) === (v >= 0)) b += w
        }
        return b
    }
    function colourOf(s, i) {
        const entry = series[s]
        if (entry.colors && entry.colors[i] !== undefined) return entry.colors[i]
        return entry.color || colours.at(s)
    }
    function indexAt(x) { return ChartMath.barAt(x - plotX, centres, Math.max(groupWidth, highlightWidth)) }

    implicitWidth: 320
    implicitHeight: 200

    ChartAxes {
        id: axes
        plotX: chart.plotX
        plotY: chart.plotTop
        plotWidth: chart.plotWidth
        plotHeight: chart.plotHeight
        scale: chart.scale
        gridTicks: chart.gridInterval > 0 ? ChartMath.wholeTicks(chart.scale.min, chart.scale.max, chart.gridInterval, 0) : chart.scale.ticks
        valueText: chart.valueText
        leftLabels: chart.leftAxis
        rightLabels: chart.rightAxis
        labelWidth: chart.axisWidth
        horizontalGrid: chart.showGrid
        verticalGrid: chart.verticalGrid
        verticalAt: chart.centres
        axisLines: chart.axisLines
        bottomLabels: chart.categories.map((c, i) => ({ x: chart.centres[i], text: String(c) }))
        bottomGap: chart.labelGap
        rotation: chart.labelRotation
        fontSize: chart.labelSize
        minFontSize: chart.labelMinSize
        bottomLabelWidth: chart.count > 0 ? Math.max(chart.plotWidth / chart.count, chart.labelRotation !== 0 ? 60 : 0) : 60
        boldLabels: chart.boldLabels
        labelColor: chart.labelColor
    }

    Repeater {
        model: chart.count
        Item {
            id: category
            required property int index
            readonly property bool highlighted: index === chart.highlightIndex
            readonly property real width_: highlighted && chart.highlightWidth > 0 ? chart.highlightWidth : chart.ownBarWidth
            anchors.fill: parent
            Repeater {
                model: chart.series.length
                Shape {
                    id: bar
                    objectName: "bar"
                    required property int index
                    readonly property real value: chart.valueAt(index, category.index)
                    readonly property real base: chart.baseOf(index, category.index)
                    readonly property real barLeft: chart.plotX + chart.centres[category.index]
                        - (chart.stacked ? category.width_ : category.width_ * chart.series.length) / 2
                        + (chart.stacked ? 0 : index * category.width_)
                    readonly property real barTop: Math.min(chart.yOf(base + value), chart.yOf(base))
                    readonly property real barHeight: Math.abs(chart.yOf(base + value) - chart.yOf(base))
                    readonly property bool outermost: {
                        if (!chart.stacked) return true
                        for (let k = index + 1; k < chart.series.length; ++k)
                            if ((chart.valueAt(k, category.index) >= 0) === (value >= 0) && chart.valueAt(k, category.index) !== 0) return false
                        return true
                    }
                    readonly property color fill: chart.colourOf(index, category.index)
                    anchors.fill: parent
                    opacity: (category.highlighted ? 0.8 : 1) * chart.barOpacity
                    ShapePath {
                        strokeWidth: -1
                        fillColor: bar.fill
                        fillGradient: chart.gradient ? shade : null
                        PathSvg {
                            path: ChartMath.barPath(bar.barLeft + 1, bar.barTop, Math.max(category.width_ - 2, 1), bar.barHeight,
                                                    bar.outermost ? chart.radius : 0, bar.value >= 0 ? "top" : "bottom")
                        }
                    }
                    LinearGradient {
                        id: shade
                        x1: 0; y1: chart.yOf(bar.base)
                        x2: 0; y2: chart.yOf(bar.base + bar.value)
                        GradientStop { position: 0; color: chart.gradient ? chart.gradient.bottom : "transparent" }
                        GradientStop { position: 1; color: chart.gradient ? chart.gradient.top : "transparent" }
                    }
                    ChartTooltip {
                        visible: text !== "" && (chart.tooltipsAlways || chart.pointerIndex === category.index)
                        text: chart.tooltipsAlways || chart.pointerIndex === category.index
                              ? chart.tooltipText(bar.index, category.index, bar.value) : "" // qmllint disable type
                        anchorX: bar.barLeft + category.width_ / 2
                        anchorY: bar.barTop
                        boundsWidth: chart.width
                        color: chart.tooltipColor
                        textColor: chart.tooltipTextColor
                        radius: chart.tooltipRadius
                        padding: chart.tooltipPadding
                        maxWidth: chart.tooltipMaxWidth
                    }
                }
            }
        }
    }

    // Pointer over or pressing a bar: its tooltip and the shared highlight; leaving ends both.
    HoverHandler {
        id: hover
        onPointChanged: chart.follow(point.position.x, hovered)
        onHoveredChanged: if (!hovered) chart.follow(-1, false)
    }
    function follow(x, on) {
        const i = on ? indexAt(x) : -1
        if (i === pointerIndex) return
        pointerIndex = i
        highlightRequested(i)
    }
    TapHandler {
        onPressedChanged: pressed ? chart.follow(point.position.x, true) : (hover.hovered ? null : chart.follow(-1, false))
        onTapped: point => {
            if (!chart.selectable || pause.running) return
            chart.selectionRequested(ChartMath.nextSelection(chart.selectedIndex, chart.indexAt(point.position.x)))
            pause.restart()
        }
    }
    // Taps in the pause after a selection are ignored.
    Timer { id: pause; interval: chart.tapPauseMs }
}
