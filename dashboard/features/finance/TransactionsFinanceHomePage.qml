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
    // The frame's refreshAllScreen.
    property var onRefreshAll: null

    TransactionsFinanceHomeController {
        id: txState
        onRefreshAllRequested: if (typeof page.onRefreshAll === "function") page.onRefreshAll()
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
            onClicked: if (typeof page.onRefreshAll === "function") page.onRefreshAll()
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
        BusyIndicator {
            anchors.centerIn: parent
            running: visible
            visible: !txState.loaded && !(page.list.firstPageFailed && !page.list.model.loading)
        }

        Column {
            anchors.fill: parent
            visible: txState.loaded
            FinanceLoadingStrip { width: parent.width; running: page.list.model.loading }

            // The cards or the table fill what the strip leaves.
            Item {
                width: parent.width
                height: parent.height - y

                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    visible: txState.isGridView || page.list.model.count === 0
                    Connections {
                        target: scroll.flickable
                        function onAtYEndChanged() { if (scroll.flickable.atYEnd && scroll.visible) page.list.fetchMore() }
                    }
                    Column {
                        id: content
                        width: scroll.width
                        padding: 16
                        spacing: 16

                        Column {
                            objectName: "transactionsEmpty"
                            visible: page.list.empty
                            width: content.width - 32
                            topPadding: 48
                            spacing: 16
                            VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.swapOtline"; size: 64; color: Theme.primary }
                            VText { width: parent.width; textAlign: Text.AlignHCenter
                                    color: Theme.onSurface; text: "Ainda não há transações financeiras registradas." }
                        }
                        QzGrid {
                            objectName: "transactionCards"
                            width: content.width - 32
                            breakpoints: [650, 1150, 1600, 1950]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                model: page.list.model
                                delegate: TransactionCard {
                                    required property var record
                                    required property int index
                                    transaction: record
                                    amountText: txState.money(record.signedAmount, page.hidden)
                                    onChosen: txState.editTransaction(index, record.id || "")
                                }
                            }
                        }
                        VButton {
                            objectName: "loadMoreButton"
                            visible: page.list.canLoadMore
                            enabled: !page.list.model.loading
                            anchors.horizontalCenter: parent.horizontalCenter
                            label: "Carregar mais"
                            onClicked: page.list.fetchMore()
                        }
                        Item { width: 1; height: 86 }
                    }
                }
                PullToRefresh {
                    anchors.fill: scroll
                    visible: scroll.visible
                    flickable: scroll.flickable
                    refreshing: page.list.refreshing
                    onRefresh: page.list.refresh()
                }

                Item {
                    anchors.fill: parent
                    visible: !scroll.visible
                    DataTable {
                        id: table
                        objectName: "transactionTable"
                        anchors.fill: parent
                        anchors.bottomMargin: loadMore.visible ? loadMore.height + 16 : 0
                        model: page.list.model
                        columns: [
                            { title: "Tipo", role: "iconName", width: 60, align: "center" },
                            { title: "Status", role: "statusLabel", width: 150 },
                            { title: "Valor", role: "signedAmount", width: 140, align: "right" },
                            { title: "Conta", role: "accountName", width: 170 },
                            { title: "Categoria", role: "categoryName", width: 170 },
                            { title: "É recorrente?", role: "installment", width: 120 },
                            { title: "Descrição", role: "descriptionText", width: 240 },
                            { title: "Vencimento", role: "dueDateText", width: 120 },
                            { title: "Competência", role: "competenceDateText", width: 120 },
                            { title: "Pagamento em", role: "paymentDateText", width: 130 }
                        ]
                        rowTint: (row, record) => toneOf(record.tone).tint
                        cellText: (role, value, record) => role === "signedAmount" ? txState.money(value, page.hidden)
                                                         : role === "iconName" ? (value === "EvaIcons.trendingUp" ? "▲" : value === "EvaIcons.trendingDown" ? "▼" : "◷")
                                                         : (value === undefined || value === null ? "" : String(value))
                        onRowTapped: (row, record) => txState.editTransaction(row, record.id || "")
                        onAtYEndChanged: if (atYEnd && visible) page.list.fetchMore()
                    }
                    VButton {
                        id: loadMore
                        visible: page.list.canLoadMore
                        enabled: !page.list.model.loading
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: "Carregar mais"
                        onClicked: page.list.fetchMore()
                    }
                }
            }
        }
    }

    Component { id: toneComponent; FinanceTone {} }
    property var tones: ({})
    function toneOf(name) {
        if (!tones[name]) tones[name] = toneComponent.createObject(page, { tone: name })
        return tones[name]
    }
}
