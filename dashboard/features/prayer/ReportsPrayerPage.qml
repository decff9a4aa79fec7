import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Prayer

// "Relatórios" of the prayer module: the period pill, four counts and the months' three lines.
// Entry 1 of the module's shell.
Item {
    id: page
    objectName: "reportsPrayerPage"

    ReportsPrayerPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    VScaffold {
        anchors.fill: parent
        appBar: ReportPeriodAppBar { controller: ctrl }
        body: Item {
            CardLoadingPage {
                anchors.fill: parent
                anchors.margins: 24
                visible: !ctrl.loaded
                theme: 2
            }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: ctrl.loaded
                Column {
                    width: scroll.width
                    spacing: 24
                    topPadding: 24
                    bottomPadding: 24
                    QzGrid {
                        objectName: "prayerCounts"
                        x: 24
                        width: parent.width - 48
                        breakpoints: [440, 880, 881]
                        horizontalSpacing: 10
                        verticalSpacing: 10
                        Repeater {
                            model: ctrl.cards
                            ReportCountCard {
                                required property var modelData
                                icon: modelData.icon
                                label: modelData.label
                                value: modelData.value
                                tone: modelData.tone === "green" ? "#4CAF50" : modelData.tone === "orange" ? "#FF9800" : Theme.onPrimaryContainer
                                labelColor: Theme.onPrimaryContainer
                            }
                        }
                    }
                    ReportCard {
                        objectName: "prayerTimeline"
                        visible: ctrl.showsTimeline
                        x: 24
                        width: parent.width - 48
                        height: visible ? timelineColumn.implicitHeight + 48 : 0
                        Column {
                            id: timelineColumn
                            x: 24
                            y: 24
                            width: parent.width - 48
                            spacing: 0
                            VText { text: "Evolução Mensal"; font.bold: true; font.pixelSize: 16; color: Theme.onPrimaryContainer }
                            Item { width: 1; height: 40 }
                            LineChart {
                                width: parent.width
                                height: 250
                                categories: ctrl.months
                                series: ctrl.series
                                curved: true
                                lineWidth: 3
                                dots: true
                                showGrid: false
                                labelInterval: 1
                                axisWidth: 24
                                labelHeight: 40
                                labelText: (i) => ctrl.monthLabel(i)
                                tooltipText: (i) => ctrl.tooltipAt(i)
                                tooltipPadding: 20
                                tooltipMaxWidth: 400
                            }
                            Item { width: 1; height: 16 }
                            ReportLegend {
                                objectName: "prayerLegend"
                                width: parent.width
                                gap: 4
                                fontSize: VType.bodySmall
                                textColor: Theme.onPrimaryContainer
                                entries: ctrl.series
                            }
                        }
                    }
                }
            }
        }
    }
}
