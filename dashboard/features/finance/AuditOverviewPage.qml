import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "Trilha de Auditoria": every transaction in one wide table, 75 at a time.
VScaffold {
    id: page
    objectName: "auditOverviewPage"

    AuditOverviewState { id: audit }
    Component.onCompleted: audit.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }
    readonly property var list: audit.transactions
    readonly property bool hidden: KitState.hideAmounts

    appBar: VAppBar {
        title: "Trilha de Auditoria"
        titleSpacing: showsBack ? 8 : 20
        HeaderIconButton {
            objectName: "filterButton"
            visible: audit.loaded
            icon: "EvaIcons.funnelOutline"
            tooltip: "Filtrar Transações"
            onClicked: VModal.openModalPage(filtersScreen, { values: audit.filters, hiddenFields: [] },
                                            (answer) => audit.answerFilters(answer))
        }
        HeaderIconButton {
            objectName: "refreshButton"
            visible: audit.loaded
            icon: "EvaIcons.refreshOutline"
            tooltip: "Atualizar Transações"
            onClicked: audit.reload()
        }
    }

    Component { id: toneComponent; FinanceTone {} }
    property var tones: ({})
    function toneOf(name) {
        if (!tones[name]) tones[name] = toneComponent.createObject(page, { tone: name })
        return tones[name]
    }

    body: Item {
        VBusyIndicator { anchors.centerIn: parent; running: visible; visible: !audit.loaded }
        Column {
            anchors.fill: parent
            visible: audit.loaded
            FinanceLoadingStrip { width: parent.width; running: page.list.model.loading }
            Item {
                width: parent.width
                height: parent.height - y
                Column {
                    objectName: "auditEmpty"
                    visible: page.list.empty
                    anchors.centerIn: parent
                    spacing: 16
                    VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.fileTextOutline"; size: 64; color: Theme.primary }
                    VText { text: "Ainda não há transações financeiras registradas." }
                }
                DataTable {
                    id: table
                    objectName: "auditTable"
                    anchors.fill: parent
                    anchors.bottomMargin: loadMore.visible ? loadMore.height + 32 : 86
                    visible: !page.list.empty
                    model: page.list.model
                    columns: [
                        { title: "Tipo", role: "iconName", width: 60, align: "center", icon: true },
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
                    rowTint: (row, record) => page.toneOf(record.tone).tint
                    cellIcon: (role, value, record) => ({ name: value, color: page.toneOf(record.tone).contentColor })
                    cellText: (role, value, record) => role === "signedAmount" ? audit.money(value, page.hidden)
                                                     : (value === undefined || value === null ? "" : String(value))
                    onRowTapped: (row, record) => audit.openTransaction(row, record.id || "")
                }
                PullToRefresh {
                    anchors.fill: table
                    flickable: table
                    refreshing: false
                    // The app bar holds the refresh button.
                    showHint: false
                    onRefresh: audit.reload()
                }
                VButton {
                    id: loadMore
                    objectName: "loadMoreButton"
                    visible: page.list.canLoadMore
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Carregar mais"
                    onClicked: page.list.fetchMore()
                }
            }
        }
    }
}
