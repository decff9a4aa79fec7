import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// The transactions of one account, with the income/expense chips and the filter screen.
Item {
    id: page
    objectName: "transactionsByAccountFinancePage"
    required property var record
    readonly property bool hidden: KitState.hideAmounts
    readonly property var list: txState.transactions

    TransactionsByAccountController { id: txState; record: page.record }
    Component.onCompleted: txState.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }
    Component { id: switcherSheet; SwitchAccountScreen {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            titleItem: Component {
                Item {
                    implicitHeight: 44
                    AccountPill {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width)
                        account: txState.accountRow
                        onTapped: VModal.openBottomSheet(switcherSheet, {})
                    }
                }
            }
            HeaderIconButton {
                objectName: "cardsViewButton"
                visible: txState.loaded
                icon: "EvaIcons.grid"
                tooltip: "Cartões"
                color: txState.isGridView ? Theme.primary : Theme.onSurfaceVariant
                onClicked: txState.isGridView = true
            }
            HeaderIconButton {
                objectName: "tableViewButton"
                visible: txState.loaded
                icon: "EvaIcons.list"
                tooltip: "Tabela"
                color: !txState.isGridView ? Theme.primary : Theme.onSurfaceVariant
                onClicked: txState.isGridView = false
            }
        }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; running: visible; visible: !txState.loaded }
            Column {
                anchors.fill: parent
                visible: txState.loaded
                Flickable {
                    width: parent.width
                    height: 56
                    contentWidth: chips.width + 32
                    clip: true
                    Row {
                        id: chips
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Repeater {
                            model: ["Todas", "Receitas", "Despesas"]
                            CardFilter {
                                required property string modelData
                                objectName: "chip_" + modelData
                                title: modelData
                                selected: txState.selectedFilter === modelData
                                tapAction: () => txState.selectedFilter = modelData
                            }
                        }
                        HeaderIconButton {
                            objectName: "filterButton"
                            icon: "EvaIcons.funnelOutline"
                            tooltip: "Filtros"
                            onClicked: VModal.openModalPage(filtersScreen, { values: txState.filters, hiddenFields: [] },
                                                            (answer) => txState.answerFilters(answer))
                        }
                    }
                }
                TransactionsListBody {
                    width: parent.width
                    height: parent.height - y
                    list: page.list
                    rows: txState.shown
                    isGridView: txState.isGridView
                    hidden: page.hidden
                    emptyText: txState.emptyText
                    money: (cents, hidden) => txState.money(cents, hidden)
                    onEdit: (row, id) => txState.editTransaction(row, id)
                }
            }
        }
    }
}
