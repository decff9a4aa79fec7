import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// One day of the account: a summary with its pie and the day's operations; the pill picks the day.
Item {
    id: page
    objectName: "detailsOfTheDayPage"
    property int tab: 0

    DetailsOfTheDayPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()
    Component { id: receiptSheet; ReceiptOfOperationPage {} }

    DatePicker {
        id: picker
        minimumDate: new Date(2000, 0, 1)
        maximumDate: new Date()
        onPicked: (day) => ctrl.chooseDate(day)
    }
    function toneColor(tone) { return tone === "income" ? Theme.success : tone === "outcome" ? Theme.error : "#F57C00" }
    // The green's own on-colour: white on the light theme's green, dark on the dark theme's pale one.
    function titleColor(tone) { return tone === "outcome" ? Theme.onError : tone === "income" ? Theme.onSuccess : "white" }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            preferredHeight: 116
            centerTitle: true
            titleItem: Component { PeriodPill { text: ctrl.dateText; onTapped: picker.openAt("") } }
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
            bottomContent: Component {
                TabBar {
                    objectName: "dayTabs"
                    width: parent ? parent.width : 0
                    currentIndex: page.tab
                    onCurrentIndexChanged: page.tab = currentIndex
                    VTabButton { objectName: "tab_resumo"; text: "Resumo" }
                    VTabButton { objectName: "tab_operacoes"; text: "Operações" }
                }
            }
        }
        body: StackLayout {
            currentIndex: page.tab
            VScrollView {
                id: summary
                objectName: "dayResumoTab"
                implicitWidth: 0
                implicitHeight: 0
                Column {
                    width: summary.width
                    Item { width: 1; height: 30 }
                    VText { x: 20; text: "Detalhes do dia"; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                    Item { width: 1; height: 8 }
                    VText { x: 20; width: summary.width - 40; text: "Resumo das movimentações financeiras do dia."; font.pixelSize: VType.bodyMedium; color: Theme.onSurface }
                    Item {
                        visible: ctrl.hasSummary
                        width: summary.width
                        height: visible ? (ctrl.pieEmpty ? 250 : 300) + 20 : 0
                        VText {
                            objectName: "noDayData"
                            visible: ctrl.pieEmpty
                            anchors.centerIn: parent
                            text: "Nenhum dado disponível"
                            font.pixelSize: 16
                            font.bold: true
                            color: Theme.onSurface
                        }
                        PieChart {
                            objectName: "dayPie"
                            visible: !ctrl.pieEmpty
                            anchors.centerIn: parent
                            width: Math.min(500, summary.width)
                            height: 300
                            slices: ctrl.slices.map(s => ({ label: s.label, value: s.value, color: page.toneColor(s.tone), titleColor: page.titleColor(s.tone) }))
                            sliceRadius: 70
                            holeRadius: 30
                            strokeWidth: 0
                            titleSize: 16
                            titleText: (i, p) => ctrl.slices[i] ? ctrl.slices[i].title : ""
                            minTitleShare: 0
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 30
                        bottomPadding: 20
                        topPadding: 10
                        LegendWidget { label: "Entradas"; color: Theme.success }
                        LegendWidget { label: "Saídas"; color: Theme.error }
                        LegendWidget { label: "Taxas"; color: "#F57C00" }
                    }
                    Item {
                        visible: !ctrl.hasSummary
                        width: summary.width
                        height: visible ? 150 : 0
                        VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
                    }
                    Repeater {
                        model: ctrl.summaryRows
                        SummaryItem { required property var modelData; width: summary.width; label: modelData.label; value: modelData.value }
                    }
                    Item { width: 1; height: 24 }
                }
            }
            OperationsTabContent {
                objectName: "dayOperacoesTab"
                title: "Operações do dia"
                subtitle: "Análise de movimentações financeiras do dia."
                loaded: ctrl.hasOperations
                operations: ctrl.operations
                hourBars: ctrl.hourBars
                onOperationTapped: index => {
                    const op = ctrl.operationAt(index)
                    if (op !== undefined) VModal.openBottomSheet(receiptSheet, { operation: op })
                }
            }
        }
    }
}
