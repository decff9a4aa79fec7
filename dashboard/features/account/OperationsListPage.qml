import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// The operations of one balance status, under its title, amount and explanation; a row opens
// its receipt in a sheet.
Item {
    id: page
    objectName: "operationsListPage"
    required property var record

    OperationsListPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initState()
    Component { id: receiptSheet; ReceiptOfOperationPage {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            id: scroll
            Column {
                width: scroll.width
                spacing: 12
                topPadding: 8
                bottomPadding: 24
                VText { x: 20; text: ctrl.title; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                VText { objectName: "operationsAmount"; x: 20; text: ctrl.amountText; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
                Rectangle {
                    x: 20
                    width: parent.width - 40
                    height: explanation.implicitHeight + 32
                    radius: 16
                    color: Theme.primaryContainer
                    VText { id: explanation; x: 16; y: 16; width: parent.width - 32; text: ctrl.explanation; maxLines: 6; color: Theme.onPrimaryContainer }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                VText { x: 20; text: "Histórico"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                Item {
                    visible: !ctrl.loaded
                    width: parent.width
                    height: visible ? 150 : 0
                    VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
                }
                Repeater {
                    model: ctrl.operations
                    Column {
                        id: operationEntry
                        required property var modelData
                        required property int index
                        width: scroll.width
                        OperationRow {
                            width: parent.width
                            record: operationEntry.modelData
                            onTapped: {
                                const op = ctrl.operationAt(operationEntry.index)
                                if (op !== undefined) VModal.openBottomSheet(receiptSheet, { operation: op })
                            }
                        }
                        Rectangle { x: 20; width: parent.width - 40; height: 1; color: Theme.outlineVariant }
                    }
                }
            }
        }
    }
}
