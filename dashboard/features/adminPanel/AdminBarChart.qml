import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// Bars 20 wide with rounded tops, one per entry, labels and tooltips per entry; the no-entry
// text when there is nothing to draw.
Item {
    id: root
    property var stats: ({})
    property color color: Theme.primary
    readonly property var bars: stats && stats.bars ? stats.bars : []

    Text { anchors.centerIn: parent; visible: root.bars.length === 0 && !!root.stats.noEntryText; text: root.stats.noEntryText || ""; color: Theme.onSurfaceVariant }
    BarChart {
        anchors.fill: parent
        visible: root.bars.length > 0
        categories: root.bars.map(b => b.label)
        series: [{ name: "", values: root.bars.map(b => b.value), color: root.color }]
        barWidth: 20
        radius: 4
        barOpacity: 0.8
        spacing: "around"
        axisMin: 0
        axisMax: root.stats.yMax || 1
        axisWidth: 40
        labelHeight: 22
        labelGap: 8
        valueText: v => String(Math.round(v))
        tooltipText: (s, i, v) => root.bars[i] ? root.bars[i].tooltip : ""
        tooltipColor: Theme.surface
        tooltipTextColor: Theme.onSurface
        tooltipPadding: 20
        tooltipMaxWidth: 200
    }
}
