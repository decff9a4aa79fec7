import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Testimony

// "Relatórios" of the testimony module: the period pill, three counts, the categories' pie
// and the monthly totals. Entry 1 of the module's shell.
Item {
    id: page
    objectName: "reportsTestimonyPage"

    ReportsTestimonyPageController { id: ctrl }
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
                    topPadding: 3
                    bottomPadding: 80
                    QzGrid {
                        objectName: "testimonyCounts"
                        x: 24
                        width: parent.width - 48
                        breakpoints: [420, 650]
                        horizontalSpacing: 10
                        verticalSpacing: 10
                        Repeater {
                            model: ctrl.cards
                            ReportCountCard {
                                required property var modelData
                                icon: modelData.icon
                                label: modelData.label
                                value: modelData.value
                                tone: modelData.tone === "green" ? Theme.greenColor : modelData.tone === "amber" ? "#FFC107" : Theme.onPrimaryContainer
                            }
                        }
                    }
                    QzGrid {
                        x: 24
                        width: parent.width - 48
                        breakpoints: [1050]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        ReportCard {
                            objectName: "categoryCard"
                            implicitHeight: 24 + 24 + 24 + 200 + 24 + legendColumn.extra
                            Column {
                                id: legendColumn
                                readonly property real extra: Math.max(0, legend.implicitHeight - 200)
                                x: 24
                                y: 24
                                width: parent.width - 48
                                spacing: 24
                                Row {
                                    spacing: 8
                                    VIcon { name: "EvaIcons.pieChartOutline"; size: 22; color: Theme.onSurface }
                                    VText { text: "Distribuição por Categoria"; font.pixelSize: 16; color: Theme.onSurface }
                                }
                                Row {
                                    width: parent.width
                                    spacing: 24
                                    PieChart {
                                        objectName: "categoryPie"
                                        width: (parent.width - 24) * 2 / 5
                                        height: 200
                                        sectionGap: 2
                                        titleSize: 12
                                        tooltips: false
                                        slices: ctrl.pieEmpty ? [] : ctrl.categories.map(c => ({ label: c.label, value: c.share, color: c.color }))
                                        titleText: (i, percent) => ctrl.categories[i] ? ctrl.categories[i].title : ""
                                    }
                                    Column {
                                        id: legend
                                        width: (parent.width - 24) * 3 / 5
                                        Repeater {
                                            model: ctrl.categories
                                            Item {
                                                id: category
                                                required property var modelData
                                                width: legend.width
                                                height: 28
                                                Rectangle { id: dot; width: 12; height: 12; radius: 6; color: category.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                                                VText { x: 20; width: parent.width - 28 - countText.width; anchors.verticalCenter: parent.verticalCenter; maxLines: 1; text: category.modelData.label; color: Theme.onSurface }
                                                VText { id: countText; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: category.modelData.count; font.bold: true; color: Theme.onSurface }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        ReportCard {
                            objectName: "monthlyCard"
                            color: ctrl.months.length ? Theme.surfaceContainerLowest : "transparent"
                            border.width: ctrl.months.length ? 1 : 0
                            implicitHeight: 24 + 24 + 24 + 200 + 24
                            Column {
                                visible: ctrl.months.length > 0
                                x: 24
                                y: 24
                                width: parent.width - 48
                                spacing: 24
                                Row {
                                    spacing: 8
                                    VIcon { name: "EvaIcons.trendingUpOutline"; size: 22; color: Theme.onSurface }
                                    VText { text: "Evolução Mensal"; font.pixelSize: 16; color: Theme.onSurface }
                                }
                                Item {
                                    width: parent.width
                                    height: 200
                                    LineChart {
                                        objectName: "monthlyLine"
                                        anchors.fill: parent
                                        visible: !ctrl.lineEmpty
                                        categories: ctrl.months
                                        series: [{ name: "Total", values: ctrl.monthTotals, color: Theme.primary }]
                                        curved: true
                                        lineWidth: 3
                                        dots: true
                                        area: true
                                        areaOpacity: 0.1
                                        showGrid: false
                                        leftAxis: false
                                        axisMin: 0
                                        axisMax: ctrl.monthTop
                                        labelHeight: 22
                                        labelText: (i) => ctrl.monthLabel(i)
                                    }
                                    VText {
                                        anchors.centerIn: parent
                                        visible: ctrl.lineEmpty
                                        text: "Sem dados no período"
                                        color: Theme.onSurfaceVariant
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
