import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// "Contas": the church's accounts, active or archived, as cards or a table with their balances.
VScaffold {
    id: page
    objectName: "accountsFinanceHomePage"
    // Asks the frame to renew every destination page.
    signal refreshAllRequested()

    AccountsFinanceHomeController {
        id: accState
        onRefreshAllRequested: page.refreshAllRequested()
    }
    Component.onCompleted: accState.initState()
    readonly property var list: accState.list
    readonly property bool hidden: KitState.hideAmounts

    appBar: VAppBar {
        title: "Contas"
        titleSpacing: 20
        automaticallyImplyLeading: false
        HeaderIconButton {
            objectName: "refreshAllButton"
            visible: page.list.loaded
            icon: "EvaIcons.sync"
            tooltip: "Atualizar"
            onClicked: page.refreshAllRequested()
        }
        HeaderIconButton {
            objectName: "hideAmountButton"
            visible: page.list.loaded
            icon: page.hidden ? "EvaIcons.eyeOff" : "EvaIcons.eye"
            tooltip: "Ocultar valores"
            onClicked: KitState.hideAmounts = !KitState.hideAmounts
        }
        HeaderIconButton {
            objectName: "gridViewButton"
            visible: page.list.loaded
            icon: "EvaIcons.grid"
            tooltip: "Cartões"
            color: page.list.gridView ? Theme.primary : Theme.onSurfaceVariant
            onClicked: page.list.gridView = true
        }
        HeaderIconButton {
            objectName: "tableViewButton"
            visible: page.list.loaded
            icon: "EvaIcons.list"
            tooltip: "Tabela"
            color: !page.list.gridView ? Theme.primary : Theme.onSurfaceVariant
            onClicked: page.list.gridView = false
        }
    }

    body: Item {
        CardLoadingPage {
            anchors.fill: parent
            theme: 2
            visible: !page.list.loaded
        }
        Column {
            anchors.fill: parent
            visible: page.list.loaded
            FinanceLoadingStrip { width: parent.width; running: page.list.model.loading }
            Row {
                objectName: "accountChips"
                x: 16
                spacing: 8
                topPadding: 8
                bottomPadding: 8
                Repeater {
                    model: ["Ativas", "Arquivadas"]
                    CardFilter {
                        required property string modelData
                        objectName: "chip_" + modelData
                        title: modelData
                        selected: accState.selectedFilter === modelData
                        tapAction: () => accState.selectedFilter = modelData
                    }
                }
            }
            Item {
                width: parent.width
                height: parent.height - y

                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    visible: page.list.gridView || page.list.empty
                    Column {
                        id: content
                        width: parent.width
                        padding: 16
                        spacing: 16

                        Column {
                            objectName: "accountsEmpty"
                            visible: page.list.empty
                            width: content.width - 32
                            topPadding: 48
                            spacing: 16
                            VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true
                                    color: Theme.onSurface; text: "Sua gestão financeira começa aqui" }
                            VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface
                                    text: "Cadastre sua primeira conta para começar a acompanhar entradas e saídas financeiras da sua igreja." }
                            VButton {
                                objectName: "createAccountButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                label: "Cadastrar Conta"
                                onClicked: accState.create()
                            }
                        }
                        QzGrid {
                            objectName: "accountCards"
                            width: content.width - 32
                            verticalSpacing: 10
                            Repeater {
                                model: accState.shown
                                delegate: Rectangle {
                                    id: cell
                                    required property var record
                                    required property int index
                                    objectName: "accountCard_" + record.id
                                    width: parent ? parent.width : 0
                                    implicitHeight: 84
                                    radius: 16
                                    color: Theme.surfaceContainer
                                    Row {
                                        x: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 12
                                        AccountAvatar { account: cell.record; size: 60 }
                                        Column {
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 4
                                            VText { text: cell.record.nickname || ""; font.bold: true; color: Theme.onSurface }
                                            VText { text: accState.money(cell.record.balance || 0, page.hidden); color: Theme.onSurfaceVariant }
                                        }
                                    }
                                    TapTarget { radius: 19; onActivated: accState.openAccount(cell.index) }
                                }
                            }
                        }
                        LoadMore { }
                        Item { width: 1; height: 86 }
                    }
                }
                PullToRefresh {
                    anchors.fill: scroll
                    visible: scroll.visible
                    flickable: scroll.flickable
                    refreshing: page.list.refreshing
                    // No corner button over the first card: the app bar's refresh, F5 and the pull do it.
                    showHint: false
                    onRefresh: page.list.refresh()
                }

                Item {
                    anchors.fill: parent
                    visible: !scroll.visible
                    DataTable {
                        objectName: "accountTable"
                        anchors.fill: parent
                        anchors.bottomMargin: tableMore.visible ? tableMore.height + 16 : 0
                        model: accState.shown
                        columns: [
                            { title: "Ícone", role: "resource", width: 70, icon: true, align: "center" },
                            { title: "Nome", role: "nickname", width: 200 },
                            { title: "Saldo Inicial", role: "initialBalance", width: 150, align: "right" },
                            { title: "Saldo Atual", role: "balance", width: 150, align: "right" },
                            { title: "Descrição", role: "descriptionText", width: 260 }
                        ]
                        rowTint: (row, record) => toneOf(record.tone).tint
                        cellIcon: (role, value, record) => ({ name: value || "", color: record.hasColor ? Theme.colorConvert(record.color) : Theme.onSurfaceVariant })
                        cellText: (role, value, record) => role === "balance" || role === "initialBalance" ? accState.money(value || 0, page.hidden)
                                                         : (value === undefined || value === null ? "" : String(value))
                        onRowTapped: (row) => accState.openAccount(row)
                    }
                    LoadMore { id: tableMore; anchors.bottom: parent.bottom }
                }
            }
        }
    }

    // "Carregar mais" while pages remain; a spinner while one is on its way.
    component LoadMore: Item {
        visible: page.list.canLoadMore
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        implicitWidth: Math.max(more.implicitWidth, 48)
        implicitHeight: Math.max(more.implicitHeight, 48)
        VBusyIndicator { anchors.centerIn: parent; running: visible; visible: page.list.model.loading }
        VButton {
            id: more
            objectName: "loadMoreButton"
            anchors.centerIn: parent
            visible: !page.list.model.loading
            label: "Carregar mais"
            onClicked: page.list.fetchMore()
        }
    }

    Component { id: toneComponent; FinanceTone {} }
    property var tones: ({})
    function toneOf(name) {
        if (!tones[name]) tones[name] = toneComponent.createObject(page, { tone: name })
        return tones[name]
    }
}
