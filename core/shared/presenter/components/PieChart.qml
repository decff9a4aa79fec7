pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter.Components
import QtQuick.Shapes
import Velmar.Theme

// A pie or a donut (holeRadius) with gaps between slices, a title on each slice, an optional
// badge per slice and a shared highlight: the slice at highlightIndex is drawn larger, with a
// larger title and badge. The pointer reports the slice under it through highlightRequested.
// slices: [{ label, value, color?, titleColor?, badge?: { icon, color } }]. All zero: an empty ring and emptyText.
Item {
    id: chart
    property var slices: []
    property string emptyText: "Sem dados no período"
    property var valueText: v => ChartMath.tickLabel(v)

    property real sliceRadius: 0          // 0: as large as the item allows
    property real highlightRadius: 0      // the highlighted slice's radius; 0: as the others
    property real radiusScale: 1          // drawn at this share of the radii (0.8: at 80 %)
    property real holeRadius: 0
    property real sectionGap: 0
    property real strokeWidth: sectionGap > 0 ? 0 : 1

    // Titles: titleText(index, share in %) -> text ("" for none), at titleAt of the radius.
    property bool showTitles: true
    property var titleText: (i, percent) => Math.round(percent) + "%"
    property real titleAt: holeRadius > 0 ? 0.5 + holeRadius / (2 * Math.max(baseRadius, 1)) : 0.62
    property real titleSize: 14
    property real highlightTitleSize: titleSize
    property real minTitleShare: 5        // thinner slices have no room for a title
    property color titleColor: "white"
    property real badgeSize: 40
    property real highlightBadgeSize: badgeSize
    property real badgeAt: 0.98

    property int highlightIndex: -1
    signal highlightRequested(int index)
    property int animationMs: 0           // slices grow and shrink over this long (0: at once)
    property var tooltipText: i => chart.slices[i].label + ": " + chart.valueText(chart.slices[i].value)
    property bool tooltips: true

    readonly property var geometry: ChartMath.slices(slices.map(s => s.value))
    readonly property real fit: Math.min(width, height) / 2 - 4
    readonly property real baseRadius: (sliceRadius > 0 ? sliceRadius : fit) * radiusScale
    readonly property real enlargedRadius: highlightRadius > 0 ? highlightRadius * radiusScale : baseRadius
    readonly property real cx: width / 2
    readonly property real cy: height / 2
    property int pointerIndex: -1
    ChartPalette { id: colours }

    function radiusOf(i) { return i === highlightIndex ? enlargedRadius : baseRadius }
    function sliceAt(x, y) {
        const dx = x - cx, dy = y - cy
        const r = Math.hypot(dx, dy)
        if (geometry.length === 0 || r < holeRadius * radiusScale) return -1
        let deg = Math.atan2(dy, dx) * 180 / Math.PI + 90
        if (deg < 0) deg += 360
        for (let i = 0; i < geometry.length; ++i) {
            const g = geometry[i]
            if (g.sweep > 0 && deg >= g.start && deg < g.start + g.sweep) return r <= radiusOf(i) ? i : -1
        }
        return -1
    }

    implicitWidth: 240
    implicitHeight: 240

    Shape {
        anchors.fill: parent
        visible: chart.geometry.length === 0
        ShapePath {
            strokeColor: Theme.outlineVariant
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc { centerX: chart.cx; centerY: chart.cy; radiusX: chart.baseRadius; radiusY: chart.baseRadius; startAngle: 0; sweepAngle: 360 }
        }
    }
    Text {
        anchors.centerIn: parent
        visible: chart.geometry.length === 0
        text: chart.emptyText
        color: Theme.onSurfaceVariant
    }

    Repeater {
        model: chart.geometry.length
        Item {
            id: slice
            objectName: "slice"
            required property int index
            readonly property var g: chart.geometry[index]
            readonly property var entry: chart.slices[index]
            readonly property bool highlighted: index === chart.highlightIndex
            property real radius: chart.radiusOf(index)
            Behavior on radius { enabled: chart.animationMs > 0; NumberAnimation { duration: chart.animationMs } }
            readonly property real mid: (g.midAngle) * Math.PI / 180
            anchors.fill: parent
            visible: g.sweep > 0
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: chart.strokeWidth > 0 ? Theme.surface : "transparent"
                    strokeWidth: chart.strokeWidth
                    fillColor: slice.entry.color || colours.at(slice.index)
                    PathSvg {
                        path: ChartMath.sectorPath(chart.cx, chart.cy, slice.radius, chart.holeRadius * chart.radiusScale,
                                                   slice.g.start, slice.g.sweep, chart.sectionGap)
                    }
                }
            }
            Text {
                readonly property real at: slice.radius * chart.titleAt
                visible: chart.showTitles && slice.g.percent >= chart.minTitleShare && text !== ""
                x: chart.cx + Math.sin(slice.mid) * at - width / 2
                y: chart.cy - Math.cos(slice.mid) * at - height / 2
                text: chart.titleText(slice.index, slice.g.percent)
                color: chart.slices[slice.index].titleColor || chart.titleColor
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.6)
                font.bold: true
                font.pixelSize: slice.highlighted ? chart.highlightTitleSize : chart.titleSize
            }
            ChartBadge {
                readonly property real at: slice.radius * chart.badgeAt
                visible: !!slice.entry.badge
                icon: slice.entry.badge ? slice.entry.badge.icon : ""
                color: slice.entry.badge ? slice.entry.badge.color : "black"
                diameter: slice.highlighted ? chart.highlightBadgeSize : chart.badgeSize
                x: chart.cx + Math.sin(slice.mid) * at - width / 2
                y: chart.cy - Math.cos(slice.mid) * at - height / 2
            }
        }
    }
    ChartTooltip {
        text: chart.tooltips && chart.pointerIndex >= 0 ? chart.tooltipText(chart.pointerIndex) : "" // qmllint disable type
        anchorX: pointer.x
        anchorY: pointer.y
        boundsWidth: chart.width
    }
    QtObject { id: pointer; property real x: 0; property real y: 0 }
    function follow(x, y, on) {
        pointer.x = x
        pointer.y = y
        const i = on ? sliceAt(x, y) : -1
        if (i === pointerIndex) return
        pointerIndex = i
        highlightRequested(i)
    }
    HoverHandler {
        id: hover
        onPointChanged: chart.follow(point.position.x, point.position.y, hovered)
        onHoveredChanged: if (!hovered) chart.follow(0, 0, false)
    }
    TapHandler {
        onPressedChanged: if (pressed) chart.follow(point.position.x, point.position.y, true)
                          else if (!hover.hovered) chart.follow(0, 0, false)
    }
}
