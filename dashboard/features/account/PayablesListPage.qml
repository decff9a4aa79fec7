import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Valores a Receber": the receivables still waiting for their funds, under their payment days.
Item {
    id: page
    objectName: "payablesListPage"

    PayablesListPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()
    Component { id: detailsSheet; PayableDetailsPage {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Valores a Receber"
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
        }
        body: Item {
            ListView {
                id: rows
                objectName: "payablesList"
                anchors.fill: parent
                clip: true
                model: ctrl.list.model
                ScrollBar.vertical: ScrollBar {}
                header: PayablesSection { width: rows.width; paging: ctrl.list }
                delegate: PayableRow {
                    required property int index
                    required property var record
                    row: record
                    width: rows.width
                    onTapped: {
                        const payable = ctrl.payableAt(index)
                        if (payable !== undefined) VModal.openBottomSheet(detailsSheet, { payable: payable })
                    }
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
                anchors.fill: parent
                flickable: rows
                refreshing: ctrl.list.model.loading
                onRefresh: ctrl.refresh()
            }
        }
    }
}
