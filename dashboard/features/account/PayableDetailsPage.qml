import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// A receivable with the charge behind it, in a bottom sheet over its list; its receipt opens in
// a second sheet.
ModalPanel {
    id: page
    objectName: "payableDetailsSheet"
    required property var payable
    signal closeRequested()
    implicitHeight: Math.min((ctrl.loaded ? column.implicitHeight + 24 : 260) + bar.height + handleSpace, KitState.windowHeight * 0.9)

    PayableDetailsPageController { id: ctrl; payable: page.payable; onCloseRequested: page.closeRequested() }
    Component.onCompleted: ctrl.initState()
    Component { id: receiptSheet; ReceiptOfPaymentPage {} }

    function openSupport() {
        VModal.closeTop(undefined)
        Router.push("/suporte/home")
    }

    VAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        leading: Component {
            ToolButton {
                objectName: "closeSheet"
                contentItem: VIcon { name: "EvaIcons.closeOutline"; size: 24; color: Theme.onSurface }
                onClicked: page.closeRequested()
            }
        }
    }
    CardLoadingPage { x: 16; y: bar.height + 8; width: parent.width - 32; theme: 2; visible: !ctrl.loaded }
    Flickable {
        anchors.top: bar.bottom
        width: parent.width
        height: page.height - bar.height - page.handleSpace
        contentHeight: column.implicitHeight + 24
        visible: ctrl.loaded
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            x: 20
            width: parent.width - 40
            spacing: 12
            Item {
                width: parent.width
                implicitHeight: Math.max(heading.implicitHeight, chip.implicitHeight)
                VText { id: heading; text: "Pagamento"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                HighlightMessageCard { id: chip; anchors.right: parent.right; text: ctrl.statusLabel; anchors.verticalCenter: parent.verticalCenter }
            }
            VText { objectName: "payableAmount"; text: ctrl.amountText; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
            StatusCardBox { width: parent.width; card: ctrl.statusCard }
            VText { visible: ctrl.approvedLine !== ""; width: parent.width; text: ctrl.approvedLine; font.bold: true; color: Theme.primary; maxLines: 3 }
            CardFilter {
                objectName: "openReceipt"
                title: "Ver comprovante"
                icon: "EvaIcons.fileTextOutline"
                tapAction: () => VModal.openBottomSheet(receiptSheet, { charge: ctrl.charge(), payable: page.payable })
            }
            VText { text: "Detalhes do pagamento"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            VText { visible: ctrl.accrualText !== ""; text: ctrl.accrualText; color: Theme.outline }
            Repeater {
                model: ctrl.rows
                ItemTransaction { required property var modelData; width: column.width; label: modelData.label; value: modelData.value }
            }
            CardPayerWidgetTransaction { width: parent.width; rows: ctrl.payerRows }
            Item { width: 1; height: 8 }
            ReceiptFooter {
                width: parent.width
                transactionLine: ctrl.transactionLine
                identifierLine: ctrl.identifierLine
                onHelpRequested: page.openSupport()
            }
        }
    }
}
