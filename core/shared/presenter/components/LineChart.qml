pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Components
import QtQuick.Shapes
import Velmar.Theme

// Lines over positions 0, 1, 2, ... (one per category), straight or curved, with dots (ringed
// when asked), the area under each line, a colour per point shading the line and its area from
// left to right, fixed or round value axes and a one- or multi-line tooltip near a point.
// series: [{ name, values, color?, colors?: [per point], areaColors?: [per point],
//            areaFade?: [top alpha, bottom alpha] }]
Item {
    id: chart
    property var categories: []
    property var series: []
    property var valueText: v => ChartMath.tickLabel(v)

    property bool curved: false
    property real lineWidth: 2
    property bool dots: false
    property real dotRadius: 3
    property real dotRing: 0             // a ring of this width in the surface colour
    property bool area: false
    property real areaOpacity: 0.3       // the line's colour under it, unless the series says

    // Value axis, as BarChart's
    property real axisMin: NaN
    property real axisMax: NaN
    property real labelInterval: 0
    property real gridInterval: 0
    property bool leftAxis: true
    property bool rightAxis: false
    property bool showGrid: true
    property bool verticalGrid: false
    property bool axisLines: false
    property real axisWidth: leftAxis || rightAxis ? 48 : 0
    property alias gridColor: axes.gridColor
    property alias gridWidth: axes.gridWidth
    property real insetLeft: 8           // the first and last points stand this far in
    property real insetRight: 8

    // Position labels: one every labelStep positions; labelText(i) -> text ("" for none)
    property int labelStep: 1
    property var labelText: i => chart.categories[i] !== undefined ? String(chart.categories[i]) : ""
    property real labelHeight: 20
    property real labelRotation: 0
    property real labelSize: 11
    property real labelMinSize: labelSize
    property real labelGap: 2
    property bool boldLabels: false
    property color labelColor: Theme.onSurfaceVariant

    // Tooltip for the position near the pointer (within touchDistance): tooltipText(i) -> text
    property var tooltipText: i => (chart.categories[i] || "") + "\n"
        + chart.series.map(s => s.name + ": " + chart.valueText(Number(s.values[i]) || 0)).join("\n")
    property real touchDistance: 10
    property color tooltipColor: Theme.primaryContainer
    property color tooltipTextColor: Theme.onPrimaryContainer
    property real tooltipRadius: 8
    property real tooltipPadding: 8
    property real tooltipMaxWidth: 300
    property int tooltipAlignment: Text.AlignLeft

    readonly property real plotX: leftAxis ? axisWidth : 0
    readonly property real plotWidth: Math.max(0, width - plotX - (rightAxis ? axisWidth : 0))
    readonly property real plotHeight: Math.max(0, height - labelHeight - 4)
    readonly property int count: Math.max(categories.length, ...series.map(s => s.values.length), 0)
    readonly property var scale: ChartMath.axis(series.reduce((all, s) => all.concat(s.values.map(v => Number(v) || 0)), []),
                                                axisMin, axisMax, labelInterval, Math.max(2, Math.floor(plotHeight / 14)))
    readonly property var xs: {
        const out = []
        const span = plotWidth - insetLeft - insetRight
        for (let i = 0; i < count; ++i) out.push(insetLeft + (count > 1 ? i * span / (count - 1) : span / 2))
        return out
    }
    property int pointerIndex: -1
    ChartPalette { id: colours }

    function yOf(v) { return axes.yOf(Number(v) || 0) }
    function pointsOf(s) { return series[s].values.map((v, i) => Qt.point(plotX + xs[i], yOf(v))) }
    function colourOf(s) { return series[s].color || colours.at(s) }
    // The colour at a fraction of the way along a series with one colour per point.
    function shadeAt(list, f) { return ChartMath.shadeAt(list || [], f) }

    implicitWidth: 320
    implicitHeight: 200

    ChartAxes {
        id: axes
        plotX: chart.plotX
        plotY: 4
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
        verticalAt: chart.xs
        axisLines: chart.axisLines
        bottomLabels: chart.xs.map((x, i) => ({ x: x, text: i % Math.max(chart.labelStep, 1) === 0 ? chart.labelText(i) : "" }))
        bottomGap: chart.labelGap
        rotation: chart.labelRotation
        fontSize: chart.labelSize
        minFontSize: chart.labelMinSize
        bottomLabelWidth: chart.labelRotation !== 0 ? 60 : Math.max(40, chart.plotWidth / Math.max(chart.count, 1) * chart.labelStep)
        boldLabels: chart.boldLabels
        labelColor: chart.labelColor
    }

    Repeater {
        model: chart.series.length
        Item {
            id: line
            objectName: "series"
            required property int index
            readonly property var entry: chart.series[index]
            readonly property var points: chart.pointsOf(index)
            readonly property color colour: chart.colourOf(index)
            anchors.fill: parent

            readonly property real floorY: axes.yOf(Math.max(chart.scale.min, Math.min(0, chart.scale.max)))
            // The area: the line's colour fading down, or one colour per point shading across.
            Shape {
                anchors.fill: parent
                visible: chart.area && line.points.length > 0 && !line.entry.areaColors
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 0; y1: 4
                        x2: 0; y2: 4 + chart.plotHeight
                        GradientStop { position: 0; color: Qt.alpha(line.colour, line.entry.areaFade ? line.entry.areaFade[0] : chart.areaOpacity) }
                        GradientStop { position: 1; color: Qt.alpha(line.colour, line.entry.areaFade ? line.entry.areaFade[1] : chart.areaOpacity) }
                    }
                    PathSvg { path: ChartMath.areaPath(line.points, chart.curved, line.floorY) }
                }
            }
            Repeater {
                model: chart.area && line.entry.areaColors ? ChartMath.areaPieces(line.points, chart.curved, line.floorY) : []
                Shape {
                    id: area
                    required property int index
                    required property string modelData
                    readonly property var colours: line.entry.areaColors
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: line.points[area.index].x; y1: 0
                            x2: line.points[area.index + 1].x; y2: 0
                            GradientStop { position: 0; color: chart.shadeAt(area.colours, area.index / Math.max(line.points.length - 1, 1)) }
                            GradientStop { position: 1; color: chart.shadeAt(area.colours, (area.index + 1) / Math.max(line.points.length - 1, 1)) }
                        }
                        PathSvg { path: area.modelData }
                    }
                }
            }
            // The line: in one colour, or piece by piece in the colour along the way.
            Shape {
                anchors.fill: parent
                visible: !line.entry.colors
                ShapePath {
                    strokeColor: line.colour
                    strokeWidth: chart.lineWidth
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: line.entry.colors ? "" : ChartMath.linePath(line.points, chart.curved) }
                }
            }
            Repeater {
                model: line.entry.colors ? ChartMath.linePieces(line.points, chart.curved) : []
                Shape {
                    id: piece
                    required property int index
                    required property string modelData
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: chart.shadeAt(line.entry.colors, line.points.length > 1 ? (piece.index + 0.5) / (line.points.length - 1) : 0)
                        strokeWidth: chart.lineWidth
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        PathSvg { path: piece.modelData }
                    }
                }
            }
            // Keyed by the count, so new values move the dots instead of building them again.
            Repeater {
                model: chart.dots ? line.points.length : 0
                Rectangle {
                    objectName: "dot"
                    required property int index
                    readonly property point at: line.points[index] || Qt.point(0, 0)
                    x: at.x - width / 2
                    y: at.y - height / 2
                    width: 2 * (chart.dotRadius + chart.dotRing)
                    height: width
                    radius: width / 2
                    color: line.entry.colors ? chart.shadeAt(line.entry.colors, 0) : line.colour
                    border.width: chart.dotRing
                    border.color: Theme.surface
                }
            }
        }
    }

    ChartTooltip {
        objectName: "lineTooltip"
        text: chart.pointerIndex >= 0 ? chart.tooltipText(chart.pointerIndex) : "" // qmllint disable type
        anchorX: chart.pointerIndex >= 0 ? chart.plotX + chart.xs[chart.pointerIndex] : 0
        anchorY: chart.pointerIndex >= 0 && chart.series.length ? chart.yOf(chart.series[0].values[chart.pointerIndex]) : 0
        boundsWidth: chart.width
        color: chart.tooltipColor
        textColor: chart.tooltipTextColor
        radius: chart.tooltipRadius
        padding: chart.tooltipPadding
        maxWidth: chart.tooltipMaxWidth
        alignment: chart.tooltipAlignment
    }
    function follow(x, on) { pointerIndex = on ? ChartMath.pointNear(x - plotX, xs, touchDistance) : -1 }
    HoverHandler {
        id: hover
        onPointChanged: chart.follow(point.position.x, hovered)
        onHoveredChanged: if (!hovered) chart.follow(-1, false)
    }
    TapHandler {
        onPressedChanged: if (pressed) chart.follow(point.position.x, true)
        onTapped: point => chart.follow(point.position.x, true)
    }
}
