import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Assistant
import Velmar.Dashboard.People

// "Relatórios" of the people module: the role counts, the four charts, the recent people and
// the people assistant, from one statistics request. The export opens from the app bar.
Item {
    id: page
    objectName: "reportPeoplePage"

    ReportPeoplePageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    function openExport() {
        VModal.openBottomSheet(exportComponent, {}, function (link) {
            if (link) VModal.openBottomSheet(resultComponent, { link: link })
        })
    }
    Component { id: exportComponent; ExportReportListPage {} }
    Component { id: resultComponent; ResultReportPeoples {} }

    // A chart card: title, one line of explanation, an optional "%" / "#" pair and the content.
    component ChartCard: ReportCard {
        id: card
        property string title
        property string subtitle
        property bool toggle: false
        property bool percent: true
        signal toggled(bool percent)
        default property alias content: holder.data
        implicitHeight: column.implicitHeight + 48
        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 6
            Item {
                width: parent.width
                height: Math.max(heading.implicitHeight, switcher.visible ? switcher.height : 0)
                Column {
                    id: heading
                    width: parent.width - (switcher.visible ? switcher.width + 12 : 0)
                    spacing: 6
                    VText { text: card.title; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                    VText { width: parent.width; maxLines: 4; text: card.subtitle; color: Theme.onSurfaceVariant }
                }
                SegmentToggle {
                    id: switcher
                    objectName: "percentToggle"
                    visible: card.toggle
                    anchors.right: parent.right
                    labels: ["%", "#"]
                    selectedIndex: card.percent ? 0 : 1
                    onSegmentPressed: (index) => card.toggled(index === 0)
                }
            }
            Item { width: 1; height: 12 }
            Item { id: holder; width: parent.width; implicitHeight: childrenRect.height }
        }
    }
    component Legend: Column {
        id: legend
        property var rows: []
        spacing: 6
        Repeater {
            model: legend.rows
            Row {
                id: legendLine
                required property var modelData
                spacing: 8
                Rectangle { width: 15; height: 15; radius: 4; color: legendLine.modelData.color !== "" ? legendLine.modelData.color : Theme.onSurfaceVariant; anchors.verticalCenter: parent.verticalCenter }
                VText { text: legendLine.modelData.text; font.bold: true; color: Theme.onSurface }
            }
        }
    }
    component Pie: PieChart {
        id: pieRoot
        width: 240
        height: 240
        // The whole pie at 80 %: titles and badges shrink with the slices, so they keep apart.
        scale: 0.8
        sliceRadius: 100
        highlightRadius: 110
        titleSize: 16
        highlightTitleSize: 20
        titleAt: 0.5
        minTitleShare: 0
        badgeSize: 40
        highlightBadgeSize: 55
        badgeAt: 0.98
        animationMs: 150
        tooltips: false
        titleText: (i, percent) => pieRoot.slices[i] ? pieRoot.slices[i].title : ""
    }
    // The pie and its legend side by side from 350 wide, one under the other below.
    component PieWithLegend: QzGrid {
        id: pieRow
        property alias slices: pie.slices
        property alias rows: legend.rows
        property alias touched: pie.highlightIndex
        signal touch(int index)
        width: parent ? parent.width : 0
        breakpoints: [350]
        horizontalSpacing: 24
        verticalSpacing: 24
        Item { implicitHeight: pie.height; Pie { id: pie; anchors.horizontalCenter: parent.horizontalCenter; onHighlightRequested: (i) => pieRow.touch(i) } }
        Item { implicitHeight: Math.max(legend.implicitHeight, pie.height); Legend { id: legend; anchors.centerIn: parent } }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Relatórios"
            centerTitle: false
            automaticallyImplyLeading: !ctrl.atChurchRoot
            titleSpacing: ctrl.atChurchRoot || !showsBack ? 20 : 8
            ToolButton {
                objectName: "exportButton"
                visible: ctrl.loaded
                ToolTip.visible: hovered
                ToolTip.text: "Exportar lista"
                onClicked: page.openExport()
                contentItem: Row {
                    spacing: 6
                    VText { text: "Exportar "; color: Theme.primary; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                    VIcon { name: "EvaIcons.downloadOutline"; size: 20; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
        body: Item {
            CardLoadingPage {
                objectName: "reportLoading"
                x: 16
                y: 16
                width: parent.width - 32
                visible: !ctrl.loaded
                theme: 2
            }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: ctrl.loaded
                Column {
                    x: 16
                    width: scroll.width - 32
                    spacing: 16
                    topPadding: 16
                    QzGrid {
                        objectName: "peopleCounts"
                        width: parent.width
                        breakpoints: [300, 600, 601]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: ctrl.counts
                            ReportCard {
                                id: countCard
                                required property var modelData
                                implicitHeight: countColumn.implicitHeight + 48
                                Column {
                                    id: countColumn
                                    x: 24
                                    y: 24
                                    width: parent.width - 48
                                    spacing: 10
                                    Row {
                                        width: parent.width
                                        spacing: 10
                                        VIcon { id: countIcon; name: countCard.modelData.icon; size: 26; color: Theme.primary }
                                        Text {
                                            width: parent.width - countIcon.width - 10
                                            height: countIcon.height
                                            text: countCard.modelData.label
                                            font.bold: true
                                            font.pixelSize: 16
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: 12
                                            elide: Text.ElideRight
                                            verticalAlignment: Text.AlignVCenter
                                            color: Theme.onSurface
                                        }
                                    }
                                    VText { objectName: "countValue"; text: countCard.modelData.value; font.bold: true; font.pixelSize: 32; color: Theme.onSurface }
                                }
                            }
                        }
                    }
                    QzGrid {
                        objectName: "genderMaritalRow"
                        width: parent.width
                        breakpoints: [1050]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        ChartCard {
                            objectName: "genderCard"
                            title: "Sexo"
                            subtitle: "Percentual de pessoas por sexo. O total pode divergir da quantidade total de pessoas porque nem todos informam o sexo no cadastro."
                            PieWithLegend {
                                objectName: "genderPie"
                                slices: ctrl.genderSlices
                                rows: ctrl.genderLegend
                                touched: ctrl.genderTouched
                                onTouch: (i) => ctrl.genderTouched = i
                            }
                        }
                        ChartCard {
                            objectName: "maritalCard"
                            title: "Estado Civil"
                            subtitle: "Distribuição de pessoas por estado civil. O total pode divergir da quantidade total de pessoas porque nem todos informam o estado civil no cadastro."
                            toggle: true
                            percent: ctrl.maritalPercent
                            onToggled: (percent) => ctrl.chooseMaritalPercent(percent)
                            BarChart {
                                objectName: "maritalBars"
                                width: parent ? parent.width : 0
                                height: 240
                                categories: ctrl.marital.labels
                                series: [{ name: "maritalStatus", values: ctrl.marital.values }]
                                barWidth: 16
                                radius: 4
                                spacing: "around"
                                gradient: ({ top: Theme.primaryContainer, bottom: Theme.primary })
                                axisMin: 0
                                axisMax: ctrl.marital.top
                                leftAxis: false
                                showGrid: false
                                tooltipsAlways: true
                                tooltipText: (s, i, v) => ctrl.marital.tooltips[i] || ""
                                tooltipColor: Theme.primaryContainer
                                tooltipTextColor: Theme.onSurface
                                tooltipRadius: 16
                                labelHeight: 42
                                labelSize: 12
                                boldLabels: true
                                labelColor: Theme.onSurface
                            }
                        }
                    }
                    QzGrid {
                        objectName: "ageGrowthRow"
                        width: parent.width
                        breakpoints: [1050]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        ChartCard {
                            objectName: "ageCard"
                            title: "Faixa Etária"
                            subtitle: "Percentual de pessoas por faixas etárias."
                            PieWithLegend {
                                objectName: "agePie"
                                slices: ctrl.ageSlices
                                rows: ctrl.ageLegend
                                touched: ctrl.ageTouched
                                onTouch: (i) => ctrl.ageTouched = i
                            }
                        }
                        ChartCard {
                            objectName: "growthCard"
                            title: "Crescimento Mensal"
                            subtitle: "Variação dos dados ao longo dos últimos 12 meses."
                            toggle: true
                            percent: ctrl.growthPercent
                            onToggled: ctrl.flipGrowthPercent()
                            VText {
                                objectName: "growthEmpty"
                                visible: !ctrl.growth.hasData
                                width: parent ? parent.width : 0
                                textAlign: Text.AlignHCenter
                                text: "Sem dados disponíveis"
                                color: Theme.onSurfaceVariant
                            }
                            Column {
                                visible: ctrl.growth.hasData
                                width: parent ? parent.width : 0
                                spacing: 12
                                ReportLegend {
                                    width: parent.width
                                    height: 20
                                    entries: ctrl.growth.series
                                }
                                LineChart {
                                    objectName: "growthLines"
                                    width: parent.width
                                    height: 300
                                    categories: ctrl.growth.labels
                                    series: (ctrl.growth.series || []).map(s => ({ name: s.name, values: s.values, color: s.color, areaFade: [38 / 255, 13 / 255] }))
                                    lineWidth: 2
                                    dots: true
                                    area: true
                                    axisMin: 0
                                    axisMax: ctrl.growth.top
                                    labelInterval: ctrl.growth.interval
                                    gridInterval: ctrl.growth.interval
                                    verticalGrid: true
                                    axisLines: true
                                    gridWidth: 0.5
                                    gridColor: Theme.outlineVariant
                                    axisWidth: 40
                                    valueText: (v) => ctrl.growthAxisLabel(v)
                                    boldLabels: true
                                    labelColor: Theme.onSurface
                                    labelText: (i) => ctrl.growthMonthLabel(i)
                                    labelRotation: -45
                                    labelSize: 12
                                    labelMinSize: 8
                                    labelGap: 8
                                    labelHeight: 40
                                    tooltipText: (i) => ctrl.growthTooltip(i)
                                    tooltipMaxWidth: 400
                                    tooltipAlignment: Text.AlignLeft
                                }
                            }
                        }
                    }
                    ReportCard {
                        objectName: "recentPeople"
                        width: parent.width
                        implicitHeight: recentColumn.implicitHeight + 48
                        Column {
                            id: recentColumn
                            x: 24
                            y: 24
                            width: parent.width - 48
                            spacing: 8
                            VText { text: "Pessoas recentes"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                            VText { width: parent.width; maxLines: 3; text: "Todas as pessoas que se vincularam à igreja nos últimos 7 dias."; color: Theme.onSurfaceVariant }
                            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                            Item { visible: ctrl.recent.length === 0; width: 1; height: 4 }
                            VText {
                                objectName: "noRecent"
                                visible: ctrl.recent.length === 0
                                width: parent.width
                                textAlign: Text.AlignHCenter
                                text: "Nenhuma pessoa recente"
                                font.bold: true
                                color: Theme.onSurface
                            }
                            Repeater {
                                model: ctrl.recent
                                Column {
                                    id: recentRow
                                    objectName: "recentRow"
                                    required property var modelData
                                    required property int index
                                    width: recentColumn.width
                                    spacing: 8
                                    Rectangle { visible: recentRow.index > 0; width: parent.width; height: 1; color: Theme.outlineVariant }
                                    Item {
                                        width: parent.width
                                        implicitHeight: rowText.implicitHeight + 12
                                        Column {
                                            id: rowText
                                            y: 6
                                            width: parent.width - 32
                                            spacing: 6
                                            VText { text: recentRow.modelData.name; font.bold: true; color: Theme.onSurface }
                                            Row {
                                                spacing: 8
                                                HighlightMessageCard {
                                                    visible: recentRow.modelData.role !== ""
                                                    text: recentRow.modelData.role
                                                    colorSystem: "secondaryContainer"
                                                }
                                                VText { text: recentRow.modelData.date; color: Theme.onSurfaceVariant; anchors.verticalCenter: parent.verticalCenter }
                                            }
                                        }
                                        VIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.onSurfaceVariant }
                                        TapTarget { radius: 3; onActivated: ctrl.openRecent(recentRow.index) }
                                    }
                                }
                            }
                        }
                    }
                    BoxMessageAiWidget {
                        objectName: "peopleAssistant"
                        width: parent.width
                        agent: ctrl.assistantAgent
                        title: "Corvel"
                        description: "O assistente que entende as necessidades da sua comunidade e facilita a gestão de pessoas."
                    }
                    Item { width: 1; height: 80 }
                }
            }
        }
    }
}
