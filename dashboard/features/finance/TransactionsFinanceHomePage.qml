import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "Lançamentos": the church's transactions as cards or a table, 75 at a time.
VScaffold {
    id: page
    objectName: "transactionsFinanceHomePage"
    // Asks the frame to renew every destination page.
    signal refreshAllRequested()

    TransactionsFinanceHomeController {
        id: txState
        onRefreshAllRequested: page.refreshAllRequested()
    }
    Component.onCompleted: txState.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }
    readonly property var list: txState.transactions
    readonly property bool hidden: KitState.hideAmounts

    appBar: VAppBar {
        title: "Transações"
        titleSpacing: 20
        automaticallyImplyLeading: false
        HeaderIconButton {
            objectName: "filterButton"
            visible: txState.loaded
            icon: "EvaIcons.funnelOutline"
            tooltip: "Filtros"
            onClicked: VModal.openModalPage(filtersScreen, { values: txState.filters, hiddenFields: [] },
                                            (answer) => txState.answerFilters(answer))
        }
        HeaderIconButton {
            objectName: "refreshAllButton"
            visible: txState.loaded
            icon: "EvaIcons.sync"
            tooltip: "Atualizar"
            onClicked: page.refreshAllRequested()
        }
        HeaderIconButton {
            objectName: "hideAmountButton"
            visible: txState.loaded
            icon: page.hidden ? "EvaIcons.eyeOff" : "EvaIcons.eye"
            tooltip: page.hidden ? "Mostrar valores" : "Ocultar valores"
            onClicked: txState.toggleHideAmount()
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
        BoxTryAgain {
            objectName: "transactionsError"
            visible: page.list.firstPageFailed && !page.list.model.loading
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            message: page.list.model.error
            onRetry: page.list.retry()
        }
        VBusyIndicator {
            anchors.centerIn: parent
            running: visible
            visible: !txState.loaded && !(page.list.firstPageFailed && !page.list.model.loading)
        }

        Column {
            anchors.fill: parent
            visible: txState.loaded
            FinanceLoadingStrip { width: parent.width; running: page.list.model.loading }

            // The cards or the table fill what the strip leaves.
            TransactionsListBody {
                width: parent.width
                height: parent.height - y
                list: page.list
                rows: page.list.model
                isGridView: txState.isGridView
                hidden: page.hidden
                money: (cents, hidden) => txState.money(cents, hidden)
                onEdit: (row, id) => txState.editTransaction(row, id)
            }
        }
    }
}
