import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Shell
import Velmar.Dashboard.PastoralCare

// "Relatórios" of the pastoral-care module: the period pill, the metric cards, the detailed
// indicators and the chart sections the report has data for. Entry 1 of the module's shell.
Item {
    id: page
    objectName: "reportsPastoralCarePage"

    ReportsPastoralCarePageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    function accent(name) {
        return name === "secondary" ? Theme.secondary : name === "tertiary" ? Theme.tertiary
             : name === "error" ? Theme.error : Theme.primary
    }

    // A section: its title, subtitle and content 24 inside the card.
    component Section: ReportCard {
        id: section
        property string title
        property string subtitle
        default property alias content: holder.data
        implicitHeight: column.implicitHeight + 48
        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 6
            VText { visible: section.title !== ""; text: section.title; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
            VText { visible: section.subtitle !== ""; width: parent.width; text: section.subtitle; color: Theme.onSurfaceVariant }
            Item { width: 1; height: 18 }
            Item { id: holder; width: parent.width; implicitHeight: childrenRect.height }
        }
    }
    component NoData: Section {
        id: noData
        property string icon
        property string heading
        property string message
        Column {
            width: parent.width
            spacing: 8
            VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: noData.icon; size: 48; color: Theme.outline }
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: noData.heading; font.bold: true; color: Theme.onSurface }
            VText { width: parent.width; textAlign: Text.AlignHCenter; text: noData.message; color: Theme.onSurfaceVariant }
        }
    }
    component Legend: Column {
        id: legend
        property var rows: []
        spacing: 6
        Repeater {
            model: legend.rows
            Row {
                id: entry
                required property var modelData
                spacing: 8
                Rectangle { width: 15; height: 15; radius: 6; color: entry.modelData.color !== "" ? modelData.color : Theme.onSurfaceVariant; anchors.verticalCenter: parent.verticalCenter }
                VText { text: entry.modelData.text; font.bold: true; color: Theme.onSurface }
            }
        }
    }
    component Pie: PieChart {
        id: pie
        width: 220
        height: 220
        radiusScale: 0.8
        sliceRadius: 100
        highlightRadius: 110
        titleSize: 16
        highlightTitleSize: 20
        minTitleShare: 0
        tooltips: false
        highlightIndex: ctrl.touchedIndex
        titleText: (i, percent) => pie.slices[i] && pie.slices[i].value > 0 ? pie.slices[i].title : ""
        onHighlightRequested: (i) => ctrl.touchedIndex = i
    }
    component Bars: BarChart {
        id: bars
        property string key
        property var model: ({ labels: [], values: [], top: 1, interval: 1 })
        width: parent ? parent.width : 0
        height: 250
        categories: bars.model.labels
        series: [{ name: bars.key, values: bars.model.values }]
        radius: 4
        axisMin: 0
        axisMax: bars.model.top
        labelInterval: 1
        gridInterval: bars.model.interval
        verticalGrid: true
        axisLines: true
        gridWidth: 0.5
        gridColor: Theme.outlineVariant
        axisWidth: 40
        boldLabels: true
        labelColor: Theme.onSurface
        labelRotation: -45
        labelSize: 12
        labelMinSize: 8
        labelGap: 8
        labelHeight: 50
        highlightIndex: ctrl.touchedIndex
        tooltipText: (s, i, v) => ctrl.tooltipAt(bars.key, i)
        onHighlightRequested: (i) => ctrl.touchedIndex = i
    }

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
                    width: parent.width
                    spacing: 24
                    topPadding: 24
                    bottomPadding: 24
                    QzGrid {
                        objectName: "careMetrics"
                        x: 16
                        width: parent.width - 32
                        breakpoints: [500, 1079, 1080]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: ctrl.metrics
                            ReportCountCard {
                                required property var modelData
                                icon: modelData.icon
                                label: modelData.label
                                value: modelData.value
                                tone: page.accent(modelData.tone)
                                labelColor: Theme.onSurface
                            }
                        }
                    }
                    Section {
                        objectName: "careDetails"
                        x: 16
                        width: parent.width - 32
                        visible: ctrl.details.length > 0
                        height: visible ? implicitHeight : 0
                        title: "Estatísticas Detalhadas"
                        subtitle: "Principais indicadores do período."
                        QzGrid {
                            width: parent.width
                            breakpoints: [500, 1079, 1080]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                model: ctrl.details
                                Rectangle {
                                    id: entry2
                                    required property var modelData
                                    implicitHeight: statColumn.implicitHeight + 24
                                    radius: 12
                                    color: "transparent"
                                    border.width: 1
                                    border.color: Qt.alpha(Theme.outline, 0.2)
                                    Column {
                                        id: statColumn
                                        x: 12
                                        y: 12
                                        width: parent.width - 24
                                        spacing: 4
                                        VText { text: entry2.modelData.label; font.pixelSize: 12; color: Theme.onSurfaceVariant }
                                        VText { width: parent.width; text: entry2.modelData.value; font.bold: true; color: Theme.onSurface }
                                        VText { text: entry2.modelData.caption; font.pixelSize: 12; color: Theme.onSurfaceVariant }
                                    }
                                }
                            }
                        }
                    }
                    Repeater {
                        model: ctrl.sections
                        // The loader sizes its section to its own width, so the margins are its own.
                        Loader {
                            required property string modelData
                            x: 16
                            width: parent.width - 32
                            objectName: "careSection_" + modelData
                            sourceComponent: modelData === "reasons" ? reasonsSection
                                           : modelData === "monthly" ? monthlySection
                                           : modelData === "weekday" ? weekdaySection
                                           : modelData === "trend" ? trendSection
                                           : modelData === "trendEmpty" ? trendEmpty
                                           : modelData === "ageEmpty" ? ageEmpty
                                           : modelData === "gender" ? genderSection : ageSection
                        }
                    }
                }
            }
        }
    }

    Component {
        id: reasonsSection
        Section {
            title: "Distribuição por Motivo"
            subtitle: "Percentual de atendimentos por motivo."
            QzGrid {
                width: parent.width
                breakpoints: [350]
                horizontalSpacing: 24
                verticalSpacing: 24
                Pie { objectName: "reasonPie"; slices: ctrl.reasonSlices }
                Legend { rows: ctrl.reasonLegend }
            }
        }
    }
    Component {
        id: genderSection
        Section {
            title: "Distribuição por Gênero"
            subtitle: "Percentual de atendimentos por gênero."
            QzGrid {
                width: parent.width
                breakpoints: [350]
                horizontalSpacing: 24
                verticalSpacing: 24
                Pie { objectName: "genderPie"; slices: ctrl.genderSlices }
                Legend { rows: ctrl.genderLegend }
            }
        }
    }
    Component {
        id: monthlySection
        Section {
            title: "Evolução Mensal"
            subtitle: "Quantidade de atendimentos por mês."
            Bars { objectName: "monthlyBars"; key: "monthly"; model: ctrl.monthly; barWidth: 20; highlightWidth: 24 }
        }
    }
    Component {
        id: weekdaySection
        Section {
            title: "Atendimentos por Dia da Semana"
            subtitle: "Distribuição semanal dos atendimentos."
            Bars {
                objectName: "weekdayBars"
                key: "weekday"
                model: ctrl.weekday
                barWidth: 20
                highlightWidth: 24
                series: [{ name: "weekday", values: ctrl.weekday.values, color: Theme.secondary }]
                tooltipColor: Theme.secondaryContainer
                tooltipTextColor: Theme.onSecondaryContainer
            }
        }
    }
    Component {
        id: ageSection
        Section {
            title: "Distribuição por Faixa Etária"
            subtitle: "Quantidade de atendimentos por faixa etária."
            Bars {
                objectName: "ageBars"
                key: "age"
                model: ctrl.ageGroups
                barWidth: 24
                highlightWidth: 28
                spacing: "between"
                labelRotation: -60
                labelSize: 10
                labelMinSize: 7
                labelGap: 4
                labelHeight: 60
            }
        }
    }
    Component {
        id: trendSection
        Section {
            title: "Análise de Tendência (Últimos 6 Meses)"
            subtitle: "Evolução dos atendimentos ao longo do tempo."
            LineChart {
                objectName: "trendLine"
                width: parent ? parent.width : 0
                height: 250
                categories: ctrl.trend.labels
                series: [{ name: "trend", values: ctrl.trend.values, color: Theme.tertiary }]
                curved: true
                lineWidth: 3
                dots: true
                area: true
                areaOpacity: 0.3
                labelInterval: 1
                gridInterval: ctrl.trend.interval
                verticalGrid: true
                axisLines: true
                gridWidth: 0.5
                gridColor: Theme.outlineVariant
                axisWidth: 40
                boldLabels: true
                labelColor: Theme.onSurface
                labelRotation: -45
                labelSize: 12
                labelMinSize: 8
                labelGap: 8
                labelHeight: 50
                labelText: (i) => ctrl.labelAt("trend", i)
                tooltipText: (i) => ctrl.tooltipAt("trend", i)
                tooltipColor: Theme.tertiaryContainer
                tooltipTextColor: Theme.onTertiaryContainer
                tooltipAlignment: Text.AlignHCenter
                tooltipMaxWidth: 200
            }
        }
    }
    Component {
        id: trendEmpty
        NoData {
            objectName: "trendEmpty"
            icon: "EvaIcons.trendingUpOutline"
            heading: "Análise de Tendência"
            message: "Não há dados suficientes para exibir a análise de tendência."
        }
    }
    Component {
        id: ageEmpty
        NoData {
            objectName: "ageEmpty"
            icon: "EvaIcons.peopleOutline"
            heading: "Distribuição por Faixa Etária"
            message: "Não há dados suficientes para exibir a distribuição por faixa etária."
        }
    }
}
