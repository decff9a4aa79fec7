import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// A daily series: a smooth line with ringed dots and the area under it; the no-data text when
// the series is empty. `shaded` fades the line and area from left to right.
Item {
    id: root
    property var stats: ({})
    property color color: Theme.primary
    property bool shaded: true
    property string noDataText: "Nenhum dado disponível"
    property color tooltipColor: Qt.alpha(color, 0.9)
    property color tooltipTextColor: Theme.surface
    readonly property bool empty: !stats || !stats.points || stats.points.length === 0

    Text { anchors.centerIn: parent; visible: root.empty; text: root.noDataText; color: Theme.onSurfaceVariant }
    LineChart {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 200
        visible: !root.empty
        categories: root.stats.labels || []
        curved: true
        lineWidth: 3
        dots: true
        dotRadius: 4
        dotRing: 2
        area: true
        axisMin: 0
        axisMax: root.stats.yMax === undefined || isNaN(root.stats.yMax) ? NaN : root.stats.yMax
        labelInterval: isNaN(axisMax) ? 0 : 1
        gridInterval: isNaN(axisMax) ? 0 : 1
        verticalGrid: true
        gridColor: Qt.alpha(Theme.outline, 0.2)
        axisWidth: isNaN(axisMax) ? 40 : 22
        labelHeight: 30
        labelGap: 8
        valueText: v => String(Math.round(v))
        labelText: i => (root.stats.labels || [])[i] || ""
        tooltipText: i => (root.stats.tooltips || [])[i] || ""
        tooltipColor: root.tooltipColor
        tooltipTextColor: root.tooltipTextColor
        tooltipPadding: 20
        tooltipMaxWidth: 200
        tooltipAlignment: Text.AlignHCenter
        series: [{
            name: "",
            values: root.stats.points || [],
            color: root.color,
            colors: root.shaded ? ChartMath.gradientStops((root.stats.points || []).length).map(f => Qt.alpha(root.color, 0.8 - 0.5 * f)) : undefined,
            areaColors: root.shaded ? ChartMath.gradientStops((root.stats.points || []).length).map(f => Qt.alpha(root.color, 0.3 - 0.2 * f)) : undefined,
            areaFade: root.shaded ? undefined : [0.1, 0.1]
        }]
    }
}
