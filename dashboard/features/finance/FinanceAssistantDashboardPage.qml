import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Assistente de Pagamentos": the open transactions due in the period, by type.
VScaffold {
    id: page
    objectName: "financeAssistantDashboardPage"

    FinanceAssistantState { id: assistant }
    Component.onCompleted: assistant.initState()
    readonly property var list: assistant.transactions
    readonly property bool hidden: KitState.hideAmounts

    appBar: VAppBar {
        title: "Assistente de Pagamentos"
        bottomContent: Component {
            Item {
                implicitHeight: 116
                FinancePeriodChip { anchors.centerIn: parent; periodState: assistant; active: assistant.loaded }
            }
        }
    }

    body: Item {
        VBusyIndicator { anchors.centerIn: parent; running: visible; visible: !assistant.loaded }
        VScrollView {
            id: scroll
            anchors.fill: parent
            visible: assistant.loaded
            Column {
                id: content
                width: parent.width
                Item { width: 1; height: 24 }
                VText { x: 24; text: "Lançamentos programados"; font.bold: true; font.pixelSize: VType.titleMedium }
                Item { width: 1; height: 6 }
                Flickable {
                    x: 20
                    width: content.width - 40
                    height: chips.implicitHeight + 20
                    contentWidth: chips.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Row {
                        id: chips
                        objectName: "typeChips"
                        y: 10
                        spacing: 8
                        Repeater {
                            model: assistant.chips
                            Rectangle {
                                id: entry
                                required property string modelData
                                readonly property bool selected: assistant.shown.chip === modelData
                                height: 36
                                width: chipText.implicitWidth + 28
                                radius: 8
                                color: selected ? Theme.secondaryContainer : "transparent"
                                border.width: selected ? 0 : 1
                                border.color: Theme.outline
                                VText { id: chipText; anchors.centerIn: parent; text: entry.modelData
                                        color: entry.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant }
                                TapTarget { keepsPress: true; radius: 11; onActivated: assistant.shown.chip = entry.modelData }
                            }
                        }
                    }
                }
                Column {
                    objectName: "assistantEmpty"
                    visible: assistant.shown.count === 0
                    width: content.width
                    topPadding: 32
                    spacing: 16
                    VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.fileTextOutline"; size: 64; color: Theme.primary }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; text: assistant.emptyText }
                }
                QzGrid {
                    objectName: "assistantCards"
                    x: 16
                    width: content.width - 32
                    visible: assistant.shown.count > 0
                    padding: 10
                    breakpoints: [650, 1150, 1600, 1950]
                    horizontalSpacing: 16
                    verticalSpacing: 16
                    Repeater {
                        model: assistant.shown
                        delegate: TransactionCard {
                            required property var record
                            required property int index
                            transaction: record
                            amountText: assistant.money(record.signedAmount, page.hidden)
                            onChosen: assistant.editTransaction(index, record.id || "")
                        }
                    }
                }
                VButton {
                    objectName: "loadMoreButton"
                    visible: page.list.canLoadMore
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Carregar mais"
                    onClicked: assistant.loadMore()
                }
                Item { width: 1; height: 16 }
            }
        }
        PullToRefresh {
            anchors.fill: scroll
            visible: scroll.visible
            flickable: scroll.flickable
            refreshing: false
            onRefresh: assistant.reload()
        }
    }
}
