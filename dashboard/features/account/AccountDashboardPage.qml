import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Account

// The church account's home: the balances, the shortcuts and the recent receivables, in one
// list whose header holds the cards; each row opens its details in a sheet.
Item {
    id: page
    objectName: "accountDashboardPage"

    AccountDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: ctrl.initState()
    Component { id: detailsSheet; PayableDetailsPage {} }

    function openDetails(row) {
        const payable = ctrl.payableAt(row)
        if (payable !== undefined) VModal.openBottomSheet(detailsSheet, { payable: payable })
    }

    ChurchHeaderSlot {
        id: churchHeader
        width: parent.width
        active: ctrl.ready && shell.showsHeader(KitState.windowWidth, shell.embedded)
    }
    VScaffold {
        y: churchHeader.height
        width: parent.width
        height: parent.height - churchHeader.height
        appBar: VAppBar {
            visible: ctrl.ready
            HeaderIconButton {
                objectName: "hideAmountButton"
                icon: KitState.hideAmounts ? "EvaIcons.eyeOff" : "EvaIcons.eye"
                tooltip: KitState.hideAmounts ? "Mostrar valores" : "Ocultar valores"
                onClicked: ctrl.toggleHideAmount()
            }
            // In the bar, not the body's corner: on a narrow window the balance cards run under it.
            HeaderIconButton {
                objectName: "refreshButton"
                icon: "EvaIcons.refresh"
                tooltip: "Atualizar"
                enabled: !refreshPull.refreshing
                onClicked: ctrl.refresh()
            }
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: ctrl.open("support") }
        }
        body: Item {
            visible: ctrl.ready
            CardLoadingPage {
                x: 16; y: 16
                width: parent.width - 32
                theme: 2
                visible: ctrl.list.model.loading && !ctrl.hasBalance && ctrl.list.model.count === 0
            }
            ListView {
                id: rows
                objectName: "payablesList"
                anchors.fill: parent
                visible: !(ctrl.list.model.loading && !ctrl.hasBalance && ctrl.list.model.count === 0)
                clip: true
                cacheBuffer: 400
                model: ctrl.list.model
                // The header grows once the balances arrive; a view nobody has scrolled yet keeps
                // its top in sight instead of leaving the cards under the app bar.
                property bool keepsTop: true
                onMovementStarted: keepsTop = false
                onMovementEnded: keepsTop = atYBeginning
                onOriginYChanged: if (keepsTop) contentY = originY
                ScrollBar.vertical: ScrollBar {}
                header: Column {
                    width: rows.width
                    spacing: 16
                    topPadding: 8
                    Flickable {
                        objectName: "balanceCards"
                        width: parent.width
                        height: cards.implicitHeight
                        contentWidth: cards.implicitWidth + 40
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row {
                            id: cards
                            x: 20
                            spacing: 12
                            CardBalance { title: "Saldo disponível"; amountText: ctrl.availableText; onTapped: ctrl.open("available") }
                            CardBalance { title: "Saldo a receber"; amountText: ctrl.waitingFundsText; onTapped: ctrl.open("waiting") }
                            CardBalance { title: "Saldo transferido"; amountText: ctrl.transferredText; onTapped: ctrl.open("transferred") }
                        }
                    }
                    CardFilter { x: 20; objectName: "requestWithdrawal"; title: "Solicitar saque"; icon: "Icons.attachMoney"; tapAction: () => ctrl.open("withdraw") }
                    Flickable {
                        objectName: "shortcuts"
                        width: parent.width
                        height: shortcuts.implicitHeight
                        contentWidth: shortcuts.implicitWidth + 40
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row {
                            id: shortcuts
                            x: 20
                            spacing: 12
                            Repeater {
                                model: [{ label: "Extrato da conta", icon: "EvaIcons.fileTextOutline", target: "extracts" },
                                        { label: "Detalhes do dia", icon: "EvaIcons.calendarOutline", target: "day" },
                                        { label: "Histórico de saques", icon: "EvaIcons.clockOutline", target: "withdrawals" },
                                        { label: "Meus\ncartões", icon: "EvaIcons.creditCardOutline", target: "cards" },
                                        { label: "Taxas e prazos", icon: "EvaIcons.pieChartOutline", target: "fees" },
                                        { label: "Detalhes fiscais", icon: "EvaIcons.briefcaseOutline", target: "tax" }]
                                RoundCard {
                                    id: shortcut
                                    required property var modelData
                                    height: 136
                                    label: modelData.label
                                    colorSystem: "primaryContainer"
                                    tapAction: () => ctrl.open(modelData.target)
                                    child: Component { VIcon { name: shortcut.modelData.icon; size: 30; color: Theme.onPrimaryContainer } }
                                }
                            }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                    PayablesSection { width: parent.width; paging: ctrl.list; title: "Movimentações recentes"; subtitle: "Últimas transações da sua conta" }
                }
                delegate: PayableRow {
                    required property int index
                    required property var record
                    row: record
                    width: rows.width
                    onTapped: page.openDetails(index)
                }
                footer: Column {
                    width: rows.width
                    LoadMoreSlot {
                        width: parent.width
                        visible: ctrl.list.model.count > 0 && ctrl.list.canLoadMore
                        loading: ctrl.list.model.loading
                        onLoadMore: ctrl.loadMore()
                    }
                    Item { width: 1; height: 86 }
                }
            }
            PullToRefresh {
                id: refreshPull
                anchors.fill: parent
                flickable: rows
                showHint: false
                refreshing: ctrl.balanceLoading || (ctrl.list.model.loading && ctrl.list.model.count === 0)
                onRefresh: ctrl.refresh()
            }
        }
    }
}
