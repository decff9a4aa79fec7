import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "Relatórios": the period's tiles, four pies, the ranked lists and the timeline.
VScaffold {
    id: page
    objectName: "reportsFinanceHomePage"

    ReportsFinanceHomePageState { id: reports }
    Component.onCompleted: reports.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }
    FinanceInk { id: ink }

    appBar: VAppBar {
        title: "Relatórios"
        HeaderIconButton {
            objectName: "filterButton"
            visible: reports.loaded
            icon: "EvaIcons.funnelOutline"
            tooltip: "Filtrar"
            onClicked: VModal.openModalPage(filtersScreen,
                                            { values: reports.filterValues, hiddenFields: reports.hiddenFilterFields },
                                            (answer) => reports.answerFilters(answer))
        }
        bottomContent: Component {
            Item {
                implicitHeight: 120
                FinancePeriodChip { anchors.centerIn: parent; periodState: reports; active: reports.loaded }
            }
        }
    }

    // The movement lines every block shows: income and expense on the left, the count right.
    component Movements: Item {
        id: line
        property var row: ({})
        property string rightExtra: ""
        width: parent ? parent.width : 0
        height: Math.max(left.implicitHeight, right.implicitHeight)
        Column {
            id: left
            VText { visible: (line.row.incomeText || "") !== ""; text: line.row.incomeText || ""; color: Theme.success }
            VText { visible: (line.row.expenseText || "") !== ""; text: line.row.expenseText || ""; color: Theme.error }
        }
        Column {
            id: right
            anchors.right: parent.right
            VText { anchors.right: parent.right; text: line.row.countText || ""; color: Theme.onSurfaceVariant }
            VText { anchors.right: parent.right; visible: line.rightExtra !== ""; text: line.rightExtra; color: Theme.onSurfaceVariant }
        }
    }
    component Heading: Item {
        id: owner
        property string name
        property string amount
        property color amountColor: Theme.onSurface
        width: parent ? parent.width : 0
        height: nameText.implicitHeight
        VText { id: nameText; width: parent.width - amountText.implicitWidth - 12; text: owner.name; maxLines: 1 }
        VText { id: amountText; anchors.right: parent.right; text: owner.amount; font.bold: true; color: owner.amountColor }
    }
    Component {
        id: rankedBlock
        ReportBlock {
            id: line2
            Heading { name: line2.row.name; amount: line2.row.total; amountColor: ink.color(line2.row.totalTone) }
            Movements { row: line2.row }
        }
    }
    Component {
        id: accountBlock
        ReportBlock {
            id: line3
            Heading { name: line3.row.name; amount: line3.row.total; amountColor: ink.color(line3.row.totalTone) }
            Movements { row: line3.row; rightExtra: line3.row.averageText || "" }
            Item {
                width: parent.width
                height: paid.implicitHeight
                VText { id: paid; text: line3.row.paidText || ""; color: Theme.success }
                VText { anchors.right: parent.right; text: line3.row.openText || ""; color: Theme.error }
            }
        }
    }
    Component {
        id: methodBlock
        ReportBlock {
            id: line4
            Heading { name: line4.row.name; amount: line4.row.percent }
            Movements { row: line4.row; rightExtra: line4.row.averageText || "" }
            VText { visible: (line4.row.mostUsedCategories || []).length > 0; text: "Categorias mais usadas:"; font.bold: true }
            Repeater {
                model: line4.row.mostUsedCategories || []
                Heading { id: usedCategory; required property var modelData; name: usedCategory.modelData.name; amount: usedCategory.modelData.usage }
            }
            VText { visible: (line4.row.mostUsedAccounts || []).length > 0; text: "Contas mais usadas:"; font.bold: true }
            Repeater {
                model: line4.row.mostUsedAccounts || []
                Heading { id: usedAccount; required property var modelData; name: usedAccount.modelData.name; amount: usedAccount.modelData.usage }
            }
        }
    }
    Component {
        id: timelineBlock
        ReportBlock {
            id: line5
            Heading { name: line5.row.date; amount: line5.row.net; amountColor: ink.color(line5.row.netTone) }
            Movements { row: line5.row }
        }
    }

    body: Item {
        CardLoadingPage { anchors.fill: parent; theme: 2; visible: !reports.loaded }
        VScrollView {
            id: scroll
            anchors.fill: parent
            visible: reports.loaded
            Column {
                id: content
                width: parent.width
                padding: 16
                spacing: 16
                readonly property real inner: width - 32

                QzGrid {
                    objectName: "summaryTiles"
                    width: content.inner
                    breakpoints: [350, 760, 761]
                    horizontalSpacing: 16
                    verticalSpacing: 16
                    Repeater {
                        model: reports.summary
                        Rectangle {
                            id: entry
                            required property var modelData
                            FinanceTone { id: tileTone; tone: entry.modelData.tone }
                            implicitHeight: tile.implicitHeight + 32
                            radius: 16
                            color: Qt.alpha(tileTone.container, 0.6)
                            Column {
                                id: tile
                                x: 16; y: 16
                                width: parent.width - 32
                                // Two tiles share a narrow row: the label wraps and a long amount
                                // shrinks, so neither runs past the tile's edge.
                                VText { width: parent.width; text: entry.modelData.label; font.bold: true
                                        font.pixelSize: VType.titleMedium; color: tileTone.contentColor }
                                VText { width: parent.width; maxLines: 1; text: entry.modelData.value; font.bold: true
                                        font.pixelSize: VType.headlineSmall; color: tileTone.contentColor
                                        fontSizeMode: Text.HorizontalFit; minimumPixelSize: VType.px(12) }
                            }
                        }
                    }
                }

                FinanceCard {
                    objectName: "chartsSection"
                    width: content.inner
                    title: "Exibir Gráficos por"
                    SegmentToggle {
                        objectName: "chartViewToggle"
                        labels: ["Todos", "Entradas", "Saídas"]
                        selectedIndex: reports.chartView === "income" ? 1 : reports.chartView === "expense" ? 2 : 0
                        onSegmentPressed: (index) => reports.chartView = ["all", "income", "expense"][index]
                    }
                    QzGrid {
                        width: parent.width
                        breakpoints: [850]
                        horizontalSpacing: 24
                        verticalSpacing: 24
                        Repeater {
                            model: reports.charts
                            ReportPieChartCard {
                                required property var modelData
                                required property int index
                                chart: modelData
                                onModeToggled: reports.toggleAmountMode(index)
                            }
                        }
                    }
                }

                ReportBlocks { objectName: "categoriesCard"; width: content.inner; title: "Categorias"; rows: reports.categories; block: rankedBlock }
                ReportBlocks { objectName: "costCentersCard"; width: content.inner; title: "Centros de Custo"; rows: reports.costCenters; block: rankedBlock }
                ReportBlocks { objectName: "accountsCard"; width: content.inner; title: "Contas"; rows: reports.accounts; block: accountBlock }
                ReportBlocks { objectName: "paymentMethodsCard"; width: content.inner; title: "Métodos de Pagamento"; rows: reports.paymentMethods; block: methodBlock }
                ReportBlocks { objectName: "timelineCard"; width: content.inner; title: "Linha do Tempo"; rows: reports.timeline; block: timelineBlock }
                Item { width: 1; height: 48 }
            }
        }
    }
}
