import QtQuick
import QtQuick.Layouts
import Velmar.Presenter.Components
import Velmar.Theme

// A donut (radius 60, hole 40) on two thirds of the width with its legend on the last third.
Item {
    id: root
    property var stats: ({})
    property var palette: [Theme.primary, Theme.secondary]
    readonly property var slices: stats && stats.slices ? stats.slices : []

    Text { anchors.centerIn: parent; visible: root.slices.length === 0 && !!root.stats.noDataText; text: root.stats.noDataText || ""; color: Theme.onSurfaceVariant }
    RowLayout {
        anchors.fill: parent
        visible: root.slices.length > 0
        PieChart {
            Layout.preferredWidth: parent.width * 2 / 3
            Layout.fillHeight: true
            slices: root.slices.map(s => ({ label: s.label, value: s.value, color: root.palette[s.colorIndex] }))
            sliceRadius: 60
            holeRadius: 40
            sectionGap: 2
            titleText: (i, percent) => root.slices[i] ? root.slices[i].title : ""
            titleSize: 12
            titleColor: Theme.onPrimary
            minTitleShare: 0
            titleAt: 0.5 + 40 / 120
        }
        ChartLegend {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            mark: "dot"
            markSize: 12
            entries: root.slices.map((s, i) => ({ color: root.palette[s.colorIndex], text: root.stats.legend[i] }))
        }
    }
}
