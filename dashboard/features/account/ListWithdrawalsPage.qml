import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Saques e Retiradas": the church's withdrawals; each row opens its receipt in a sheet.
Item {
    id: page
    objectName: "listWithdrawalsPage"

    ListWithdrawalsPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()
    Component { id: receiptSheet; ReceiptOfWithdrawalsPage {} }

    readonly property bool firstLoad: ctrl.list.model.count === 0 && ctrl.list.model.loading && !ctrl.list.empty

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Saques e Retiradas"
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
        }
        body: Item {
            CardLoadingPage {
                x: 16; y: 16
                width: parent.width - 32
                theme: 2
                visible: page.firstLoad
            }
            ListView {
                id: rows
                objectName: "withdrawalsList"
                anchors.fill: parent
                visible: !page.firstLoad
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: ctrl.list.model
                ScrollBar.vertical: ScrollBar {}
                // Room for the refresh button in the corner: the first row's status stood under it.
                header: Item { width: rows.width; height: 48 }
                delegate: WithdrawalRow {
                    required property int index
                    required property var record
                    row: record
                    width: rows.width
                    onTapped: {
                        const withdrawal = ctrl.withdrawalAt(index)
                        if (withdrawal !== undefined) VModal.openBottomSheet(receiptSheet, { withdrawal: withdrawal })
                    }
                }
                footer: Column {
                    width: rows.width
                    EmptyPage {
                        objectName: "withdrawalsEmpty"
                        visible: ctrl.list.empty && !ctrl.list.model.loading
                        width: parent.width
                        title: "Nenhuma retirada encontrada"
                        description: "Ainda não há saques ou retiradas cadastrados. Assim que houver, você verá todos aqui."
                    }
                    LoadMoreSlot {
                        width: parent.width
                        ended: !ctrl.list.canLoadMore && !ctrl.list.model.loading
                        loading: ctrl.list.model.loading
                        onLoadMore: ctrl.loadMore()
                    }
                    Item { width: 1; height: 86 }
                }
            }
            PullToRefresh {
                anchors.fill: parent
                flickable: rows
                refreshing: ctrl.list.model.loading
                onRefresh: ctrl.refreshWithdrawals()
            }
        }
    }
}
