import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// The transactions as cards or a table, with "Carregar mais" and pull-to-refresh; the church's
// list and one account's list show it.
Item {
    id: body
    // The PagedListController that pages the rows.
    required property var list
    // The rows shown (the list's model, or a chip's view of it).
    required property var rows
    required property bool isGridView
    required property bool hidden
    property string emptyText: "Ainda não há transações financeiras registradas."
    // money(cents, hidden) of the page's controller.
    required property var money
    // (row of `rows`, id): the page opens the transaction.
    signal edit(int row, string id)

    VScrollView {
        id: scroll
        anchors.fill: parent
        visible: body.isGridView || body.rows.count === 0
        Connections {
            target: scroll.flickable
            function onAtYEndChanged() { if (scroll.flickable.atYEnd && scroll.visible) body.list.fetchMore() }
        }
        Column {
            id: content
            width: parent.width
            padding: 16
            spacing: 16

            Column {
                objectName: "transactionsEmpty"
                visible: body.rows.count === 0 && !body.list.model.loading
                width: content.width - 32
                topPadding: 48
                spacing: 16
                VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.swapOutline"; size: 64; color: Theme.primary }
                VText { width: parent.width; textAlign: Text.AlignHCenter
                        color: Theme.onSurface; text: body.emptyText }
            }
            QzGrid {
                objectName: "transactionCards"
                width: content.width - 32
                breakpoints: [650, 1150, 1600, 1950]
                horizontalSpacing: 16
                verticalSpacing: 16
                Repeater {
                    model: body.rows
                    delegate: TransactionCard {
                        required property var record
                        required property int index
                        transaction: record
                        amountText: body.money(record.signedAmount, body.hidden)
                        onChosen: body.edit(index, record.id || "")
                    }
                }
            }
            VButton {
                objectName: "loadMoreButton"
                visible: body.list.canLoadMore
                enabled: !body.list.model.loading
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Carregar mais"
                onClicked: body.list.fetchMore()
            }
            Item { width: 1; height: 86 }
        }
    }
    PullToRefresh {
        anchors.fill: scroll
        visible: scroll.visible
        flickable: scroll.flickable
        refreshing: body.list.refreshing
        // No corner button over the first card: F5 and the pull refresh the list.
        showHint: false
        onRefresh: body.list.refresh()
    }

    Item {
        anchors.fill: parent
        visible: !scroll.visible
        DataTable {
            id: table
            objectName: "transactionTable"
            anchors.fill: parent
            anchors.bottomMargin: loadMore.visible ? loadMore.height + 16 : 0
            model: body.rows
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
            rowTint: (row, record) => body.toneOf(record.tone).tint
            cellText: (role, value, record) => role === "signedAmount" ? body.money(value, body.hidden)
                                             : role === "iconName" ? (value === "EvaIcons.trendingUp" ? "▲" : value === "EvaIcons.trendingDown" ? "▼" : "◷")
                                             : (value === undefined || value === null ? "" : String(value))
            onRowTapped: (row, record) => body.edit(row, record.id || "")
            onAtYEndChanged: if (atYEnd && visible) body.list.fetchMore()
        }
        VButton {
            id: loadMore
            visible: body.list.canLoadMore
            enabled: !body.list.model.loading
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Carregar mais"
            onClicked: body.list.fetchMore()
        }
    }

    Component { id: toneComponent; FinanceTone {} }
    property var tones: ({})
    function toneOf(name) {
        if (!tones[name]) tones[name] = toneComponent.createObject(body, { tone: name })
        return tones[name]
    }
}
