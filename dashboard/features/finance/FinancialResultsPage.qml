import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "DRE simplificado": the period's income statement by category, with its result band.
VScaffold {
    id: page
    objectName: "financialResultsPage"

    FinancialResultsPageState { id: results }
    Component.onCompleted: results.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }

    function openFilters() {
        VModal.openModalPage(filtersScreen, { values: results.filterValues, hiddenFields: results.hiddenFilterFields },
                             (answer) => results.answerFilters(answer))
    }

    component HeaderButton: Rectangle {
        id: button
        property string icon
        property string text
        signal tapped()
        implicitWidth: row.implicitWidth + 24
        implicitHeight: 40
        radius: 20
        color: Theme.primaryContainer
        opacity: enabled ? 1 : 0.6
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            VIcon { anchors.verticalCenter: parent.verticalCenter; name: button.icon; color: Theme.onPrimaryContainer }
            VText { anchors.verticalCenter: parent.verticalCenter; text: button.text; font.bold: true; color: Theme.onPrimaryContainer }
        }
        TapTarget { keepsPress: true; enabled: button.enabled; radius: 23; onActivated: button.tapped() }
    }
    component SectionHeader: Item {
        id: header
        property string title
        property bool expanded: true
        signal toggled()
        width: parent ? parent.width : 0
        height: 48
        VText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: header.title; font.bold: true; font.pixelSize: VType.titleLarge }
        VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                name: header.expanded ? "EvaIcons.chevronUp" : "EvaIcons.chevronDown" }
        TapTarget { keepsPress: true; radius: 4; onActivated: header.toggled() }
    }
    component TotalBar: Rectangle {
        property string text
        width: parent ? parent.width : 0
        height: 44
        color: Theme.outline
        VText { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                text: parent.text; font.bold: true; color: Theme.inverseOnSurface }
    }
    component CategoryList: Column {
        property var items: []
        width: parent ? parent.width : 0
        VText { x: 16; visible: parent.items.length === 0; text: "Nenhum registro."; color: Theme.onSurfaceVariant; height: 40 }
        Repeater {
            model: parent.items
            ItemDelegate {
                id: entry
                required property var modelData
                width: parent.width
                height: 44
                contentItem: Item {
                    VText { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.category }
                    VText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.amount }
                }
            }
        }
    }

    appBar: VAppBar {
        title: "DRE simplificado"
        bottomContent: Component {
            Flickable {
                implicitHeight: 56
                contentWidth: headerRow.implicitWidth + 32
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: headerRow
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    FinancePeriodChip { periodState: results; active: results.loaded; implicitHeight: 40 }
                    HeaderButton { objectName: "accountsButton"; icon: "Icons.account_balance_outlined"; text: results.accountsText
                                   onTapped: page.openFilters() }
                    HeaderButton { objectName: "costCentersButton"; icon: "EvaIcons.gridOutline"; text: results.costCentersText
                                   onTapped: page.openFilters() }
                }
            }
        }
    }

    body: Item {
        VText {
            objectName: "resultsEmpty"
            anchors.centerIn: parent
            visible: results.empty
            text: "Nenhum dado encontrado para o período selecionado."
        }
        Column {
            anchors.fill: parent
            visible: results.loaded && !results.empty
            Rectangle {
                objectName: "resultBand"
                width: parent.width
                height: 48
                color: results.deficit ? Qt.alpha(Theme.errorContainer, 0.4) : Qt.alpha(Theme.successContainer, 0.4)
                VText { anchors.centerIn: parent; text: results.bandText; font.bold: true
                        color: results.deficit ? Theme.onErrorContainer : Theme.onSuccessContainer }
            }
            VScrollView {
                id: scroll
                width: parent.width
                height: parent.height - 48
                Column {
                    width: parent.width
                    SectionHeader { objectName: "incomesHeader"; title: "Receitas"; expanded: results.incomesExpanded
                                    onToggled: results.incomesExpanded = !results.incomesExpanded }
                    CategoryList { objectName: "incomeRows"; visible: results.incomesExpanded; items: results.incomes }
                    TotalBar { objectName: "incomeTotal"; text: results.totalIncomeText }
                    SectionHeader { objectName: "expensesHeader"; title: "Despesas"; expanded: results.expensesExpanded
                                    onToggled: results.expensesExpanded = !results.expensesExpanded }
                    CategoryList { objectName: "expenseRows"; visible: results.expensesExpanded; items: results.expenses }
                    TotalBar { objectName: "expenseTotal"; text: results.totalExpenseText }
                }
            }
        }
    }
}
