import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// One report chart: the title with its "%" / "#" switch, the pie with a share badge half-way
// along each slice, and the legend. `chart` is one of the state's `charts`.
FinanceCard {
    id: card
    objectName: "reportPieCard"
    property var chart: ({})
    readonly property var slices: chart.slices || []
    signal modeToggled()
    title: ""

    Item {
        width: parent.width
        height: toggle.height
        VText { anchors.verticalCenter: parent.verticalCenter; text: card.chart.title || ""; font.bold: true
                font.pixelSize: VType.titleMedium }
        SegmentToggle {
            id: toggle
            objectName: "amountModeToggle"
            anchors.right: parent.right
            labels: ["%", "#"]
            selectedIndex: card.chart.amountMode ? 0 : 1
            onSegmentPressed: card.modeToggled()
        }
    }
    QzGrid {
        width: parent.width
        breakpoints: [550]
        horizontalSpacing: 10
        verticalSpacing: 10
        Item {
            implicitHeight: 200
            PieChart {
                id: pie
                objectName: "reportPie"
                anchors.fill: parent
                slices: card.slices.map(s => ({ label: s.name, value: s.value, color: s.color }))
                sliceRadius: card.chart.radius || 80
                holeRadius: 8
                sectionGap: 2
                showTitles: false
                tooltipText: i => card.slices[i].name + ": " + card.slices[i].legend
            }
            // The share of each slice, half-way along its radius.
            Repeater {
                model: pie.geometry.length
                Rectangle {
                    objectName: "shareBadge"
                    required property int index
                    readonly property var g: pie.geometry[index]
                    readonly property real mid: g.midAngle * Math.PI / 180
                    readonly property real at: pie.baseRadius / 2
                    visible: g.sweep > 0
                    width: shareText.implicitWidth + 10
                    height: shareText.implicitHeight + 4
                    radius: 8
                    color: "black"
                    x: pie.cx + Math.sin(mid) * at - width / 2
                    y: pie.cy - Math.cos(mid) * at - height / 2
                    Text { id: shareText; anchors.centerIn: parent; text: card.slices[parent.index].share
                           color: "white"; font.pointSize: 12; font.bold: true }
                }
            }
        }
        Column {
            objectName: "reportLegend"
            spacing: 6
            Repeater {
                model: card.slices
                Row {
                    id: entry
                    required property var modelData
                    spacing: 8
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; radius: 6; color: entry.modelData.color }
                    VText { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.name; maxLines: 1 }
                    VText { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.legend; font.bold: true }
                }
            }
        }
    }
}
