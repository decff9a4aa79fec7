import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Donation

// "Relatórios": count cards, donations by type (pie and legend), by payment method (bars) and
// per month (line, with a choice of metric).
Item {
    id: page
    objectName: "reportsDonationPage"

    ReportsDonationPageState { id: controller }
    ModuleHomeShellState { id: where }
    Component.onCompleted: controller.initState()

    VAppBar {
        id: bar
        width: parent.width
        title: "Relatórios"
        automaticallyImplyLeading: !where.embedded
        titleSpacing: where.embedded ? 20 : 8
    }
    CardLoadingPage { anchors.top: bar.bottom; width: parent.width; visible: !controller.loaded; theme: 2 }

    Flickable {
        objectName: "reportsScroll"
        visible: controller.loaded
        anchors.top: bar.bottom
        width: parent.width
        height: parent.height - bar.height
        contentHeight: body.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: body
            width: parent.width
            spacing: 16
            QzGrid {
                objectName: "countCards"
                x: 16
                width: parent.width - 32
                breakpoints: [300, 600, 601]
                horizontalSpacing: 16
                verticalSpacing: 16
                Repeater {
                    model: controller.countCards
                    Rectangle {
                        id: countCard
                        required property var modelData
                        implicitHeight: cardColumn.implicitHeight + 32
                        radius: 16
                        color: Theme.surfaceContainerHigh
                        Column {
                            id: cardColumn
                            x: 16; y: 16
                            width: parent.width - 32
                            spacing: 10
                            // Label and value shrink to fit a narrow card, then are cut.
                            Row {
                                spacing: 6
                                VIcon { id: countIcon; name: countCard.modelData.icon; size: 24; color: Theme.onSurface }
                                VText {
                                    objectName: "countLabel"
                                    width: cardColumn.width - countIcon.width - 6
                                    anchors.verticalCenter: countIcon.verticalCenter
                                    text: countCard.modelData.label
                                    maxLines: 1
                                    font.bold: true
                                    font.pixelSize: VType.titleMedium
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: VType.px(12)
                                    color: Theme.onSurface
                                }
                            }
                            VText {
                                objectName: "countValue"
                                width: cardColumn.width
                                text: countCard.modelData.value
                                maxLines: 1
                                font.bold: true
                                font.pixelSize: VType.px(24)
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: VType.px(12)
                                color: Theme.onSurface
                            }
                        }
                    }
                }
            }
            QzGrid {
                x: 16
                width: parent.width - 32
                breakpoints: [1050]
                horizontalSpacing: 16
                verticalSpacing: 16
                Rectangle {
                    objectName: "typesCard"
                    implicitHeight: typesColumn.implicitHeight + 48
                    radius: 16
                    color: Theme.surfaceContainerHigh
                    Column {
                        id: typesColumn
                        x: 24; y: 24
                        width: parent.width - 48
                        spacing: 16
                        Item {
                            width: parent.width
                            height: Math.max(typesTitle.implicitHeight, typesToggle.height)
                            Column {
                                id: typesTitle
                                width: parent.width - typesToggle.width - 8
                                VText { text: "Tipos de Doações"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                                VText { width: parent.width; text: "Distribuição das doações por tipo."; color: Theme.onSurfaceVariant }
                            }
                            SegmentToggle {
                                id: typesToggle
                                objectName: "typesToggle"
                                anchors.right: parent.right
                                labels: ["%", "R$"]
                                selectedIndex: controller.typeShowPercentage ? 0 : 1
                                onSegmentPressed: index => controller.typeShowPercentage = index === 0
                            }
                        }
                        PieChart {
                            objectName: "typesPie"
                            width: parent.width
                            height: 250
                            slices: controller.pieSlices
                            sliceRadius: 90
                            highlightRadius: 100
                            holeRadius: 40
                            sectionGap: 2
                            titleSize: 14
                            highlightTitleSize: 18
                            titleText: (i, percent) => controller.pieSlices[i].title
                            tooltipText: i => controller.pieSlices[i].label + ": " + controller.pieSlices[i].title
                            emptyText: ""
                            highlightIndex: touched
                            property int touched: -1
                            onHighlightRequested: index => touched = index
                        }
                        Flow {
                            objectName: "typesLegend"
                            width: parent.width
                            spacing: 10
                            Repeater {
                                model: controller.legend
                                Row {
                                    id: legendRow
                                    required property var modelData
                                    spacing: 4
                                    Rectangle { width: 12; height: 12; radius: 6; color: legendRow.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                                    VText { text: legendRow.modelData.label; maxLines: 1; color: Theme.onSurface }
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "methodsCard"
                    implicitHeight: methodsColumn.implicitHeight + 12
                    radius: 16
                    color: Theme.surfaceContainerHigh
                    Column {
                        id: methodsColumn
                        width: parent.width
                        Item {
                            width: parent.width
                            height: Math.max(methodsTitle.implicitHeight, methodsToggle.height) + 48
                            Column {
                                id: methodsTitle
                                x: 24; y: 24
                                width: parent.width - methodsToggle.width - 56
                                VText { text: "Métodos de Pagamento"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                                VText { width: parent.width; text: "Distribuição das doações por métodos de pagamento."; color: Theme.onSurfaceVariant }
                            }
                            SegmentToggle {
                                id: methodsToggle
                                objectName: "methodsToggle"
                                anchors.right: parent.right
                                anchors.rightMargin: 24
                                y: 24
                                labels: ["%", "#"]
                                selectedIndex: controller.methodShowPercentage ? 0 : 1
                                onSegmentPressed: controller.flipMethodPercentage()
                            }
                        }
                        Repeater {
                            model: controller.bars
                            Column {
                                id: barRow
                                required property var modelData
                                objectName: "methodBar"
                                width: methodsColumn.width
                                padding: 0
                                topPadding: 12
                                bottomPadding: 12
                                leftPadding: 20
                                rightPadding: 20
                                spacing: 8
                                VText { text: barRow.modelData.label; maxLines: 1; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                                Row {
                                    spacing: 8
                                    Rectangle {
                                        width: methodsColumn.width - 40 - 8 - barText.width
                                        height: 16
                                        radius: 8
                                        color: Theme.surfaceContainerHighest
                                        anchors.verticalCenter: parent.verticalCenter
                                        Rectangle { width: parent.width * Math.max(0, Math.min(1, barRow.modelData.value)); height: parent.height; radius: 8; color: Theme.primary }
                                    }
                                    VText { id: barText; text: barRow.modelData.text; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                                }
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "lineCard"
                x: 16
                width: parent.width - 32
                height: lineColumn.implicitHeight + 48
                radius: 16
                color: Theme.surfaceContainerHigh
                Column {
                    id: lineColumn
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 16
                    Item {
                        width: parent.width
                        height: Math.max(lineTitle.implicitHeight, metricBox.height)
                        Column {
                            id: lineTitle
                            width: parent.width - metricBox.width - 8
                            VText { text: "Gráficos"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                            VText { width: parent.width; text: "Variação dos dados ao longo dos últimos 12 meses."; color: Theme.onSurfaceVariant }
                        }
                        ComboBox {
                            id: metricBox
                            objectName: "metricChoice"
                            anchors.right: parent.right
                            width: 220
                            model: controller.metricLabels
                            currentIndex: controller.metric
                            onActivated: index => controller.metric = index
                        }
                    }
                    VText {
                        objectName: "noStatistics"
                        visible: controller.months.length === 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Nenhuma estatística disponível."
                        color: Theme.onSurfaceVariant
                    }
                    LineChart {
                        objectName: "monthsLine"
                        visible: controller.months.length > 0
                        width: parent.width - 24
                        height: 300
                        categories: controller.months
                        series: [{ name: controller.metricLabels[controller.metric], values: controller.lineValues, color: Theme.primary }]
                        valueText: v => controller.valueLabel(v)
                        lineWidth: 3
                        dots: true
                        area: true
                        areaOpacity: 0.15
                        verticalGrid: true
                        axisWidth: 80
                        labelRotation: -45
                        labelHeight: 40
                        labelSize: 10
                        labelMinSize: 8
                    }
                }
            }
        }
    }
}
