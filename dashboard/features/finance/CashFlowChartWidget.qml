import QtQuick
import QtQuick.Shapes
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// "Análise Anual": the months' money in as bars above zero, money out below it, and the running
// balance as a line over them, its area tinted by each month's balance. `chart` is
// cashFlowChart() of the C++ side; an empty series leaves the chart area empty.
FinanceCard {
    id: card
    objectName: "cashFlowChart"
    property var chart: ({})
    readonly property var months: chart.months || []
    readonly property bool empty: chart.empty !== false
    title: chart.title || ""

    VText { width: parent.width; text: card.chart.description || ""; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyMedium }

    Item {
        id: area
        objectName: "cashFlowArea"
        width: parent.width
        height: card.empty ? 0 : 190 + 32
        visible: !card.empty

        readonly property real plotX: 16
        readonly property real plotY: 16
        readonly property real plotWidth: Math.max(0, width - 32)
        readonly property real plotHeight: Math.max(0, 190 - 22)
        readonly property real maxY: card.chart.maxY || 0
        readonly property real minY: card.chart.minY || 0
        readonly property real span: maxY - minY
        readonly property var centres: ChartMath.barCentres(card.months.length, plotWidth, 16, "between")
        function yOf(v) { return span === 0 ? plotHeight / 2 : (maxY - v) / span * plotHeight }
        readonly property var points: {
            const out = []
            for (let i = 0; i < card.months.length; ++i)
                out.push({ x: centres[i], y: yOf(card.months[i].line) })
            return out
        }
        property int touched: -1

        Item {
            id: plot
            x: area.plotX
            y: area.plotY
            width: area.plotWidth
            height: area.plotHeight

            // Grid lines across the plot, none up and down.
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: plot.width
                    height: 1
                    y: plot.height * index / 4
                    color: Qt.alpha(Theme.outlineVariant, 0.6)
                }
            }
            Repeater {
                model: card.months.length
                Item {
                    id: group
                    objectName: "cashFlowBar"
                    required property int index
                    readonly property var month: card.months[index]
                    readonly property real zero: area.yOf(0)
                    x: area.centres[index] - 8
                    width: 16
                    height: plot.height
                    Rectangle {
                        width: 16
                        color: Theme.success
                        y: Math.min(group.zero, area.yOf(group.month.above))
                        height: Math.abs(group.zero - area.yOf(group.month.above))
                        Behavior on y { NumberAnimation { duration: 150 } }
                        Behavior on height { NumberAnimation { duration: 150 } }
                    }
                    Rectangle {
                        width: 16
                        color: Theme.error
                        y: Math.min(group.zero, area.yOf(-group.month.below))
                        height: Math.abs(area.yOf(-group.month.below) - group.zero)
                        Behavior on y { NumberAnimation { duration: 150 } }
                        Behavior on height { NumberAnimation { duration: 150 } }
                    }
                }
            }
            Shape {
                id: lineShape
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: LinearGradient {
                        id: areaGradient
                        x1: 0; y1: 0
                        x2: plot.width; y2: 0
                    }
                    PathSvg { path: ChartMath.areaPath(area.points, false, plot.height) }
                }
                ShapePath {
                    strokeColor: Theme.tertiary
                    strokeWidth: 3
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    PathSvg { path: ChartMath.linePath(area.points, false) }
                }
            }
            Repeater {
                model: area.points.length
                Rectangle {
                    objectName: "cashFlowDot"
                    required property int index
                    width: 8; height: 8; radius: 4
                    x: area.points[index].x - 4
                    y: area.points[index].y - 4
                    color: Theme.tertiary
                    Behavior on y { NumberAnimation { duration: 150 } }
                }
            }
        }
        // Month over year under each group.
        Repeater {
            model: card.months.length
            Text {
                required property int index
                width: 40
                x: area.plotX + area.centres[index] - 20
                y: area.plotY + area.plotHeight + 8
                horizontalAlignment: Text.AlignHCenter
                text: card.months[index].label
                font.pixelSize: 10
                color: Theme.onSurfaceVariant
            }
        }
        Component { id: stopComponent; GradientStop {} }
        function rebuildStops() {
            const stops = []
            const list = card.chart.stops || []
            for (let i = 0; i < list.length; ++i)
                stops.push(stopComponent.createObject(areaGradient, {
                    position: list[i].at,
                    color: Qt.alpha(list[i].positive ? Theme.success : Theme.error, 51 / 255)
                }))
            areaGradient.stops = stops
        }
        Connections { target: card; function onChartChanged() { area.rebuildStops() } }
        Connections { target: Theme; function onChanged() { area.rebuildStops() } }
        Component.onCompleted: rebuildStops()

        function follow(x, on) {
            touched = on ? ChartMath.pointNear(x - plotX, centres, 10) : -1
        }
        HoverHandler {
            id: hover
            onPointChanged: area.follow(point.position.x, hovered)
            onHoveredChanged: if (!hovered) area.follow(0, false)
        }
        TapHandler { onTapped: (point) => area.follow(point.position.x, true) }

        Rectangle {
            objectName: "cashFlowTooltip"
            visible: area.touched >= 0 && area.touched < card.months.length
            readonly property real anchorX: area.touched >= 0 ? area.plotX + (area.centres[area.touched] || 0) : 0
            width: Math.min(300, tipText.implicitWidth + 32)
            height: tipText.implicitHeight + 32
            x: Math.max(0, Math.min(area.width - width, anchorX - width / 2))
            y: 0
            z: 5
            radius: 16
            color: Theme.primaryContainer
            Text {
                id: tipText
                objectName: "cashFlowTooltipText"
                x: 16; y: 16
                width: Math.min(implicitWidth, 300 - 32)
                wrapMode: Text.Wrap
                text: area.touched >= 0 && area.touched < card.months.length ? card.months[area.touched].tooltip : ""
                font.bold: true
                color: Theme.onPrimaryContainer
            }
        }
    }
}
