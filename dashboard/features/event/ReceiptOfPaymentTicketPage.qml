import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Event
import Velmar.Theme

// The payment receipt of one ticket order, in a sheet; it can be shared as an image.
Item {
    id: page
    objectName: "receiptOfPaymentTicketPage"
    required property var ticket
    implicitHeight: 640

    ReceiptOfPaymentTicketPageController {
        id: ctrl
        ticket: page.ticket
    }

    // The receipt itself: drawn on the page and again, 360 wide, for the shared image.
    Component {
        id: receiptContent
        ColumnLayout {
            spacing: 12
            LogoVelmarSvg { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 16; height: 40 }
            VText { Layout.alignment: Qt.AlignHCenter; text: "Comprovante de Pagamento"; font.bold: true; font.pixelSize: VType.px(20); color: Theme.onSurface }
            VText { Layout.alignment: Qt.AlignHCenter; text: ctrl.dateText; color: Theme.onSurfaceVariant }
            Repeater {
                model: ctrl.rows
                RowLayout {
                    id: receiptRow
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    VText { text: receiptRow.modelData.label; font.bold: true; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; textAlign: Text.AlignRight; text: receiptRow.modelData.value; color: Theme.outline }
                }
            }
            ColumnLayout {
                objectName: "payerSection"
                visible: ctrl.hasPayer
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                RowLayout {
                    VIcon { name: "person"; color: Theme.onSurface }
                    VText { text: "Pagador"; font.bold: true; color: Theme.onSurface }
                }
                Repeater {
                    model: ctrl.payerItems
                    ColumnLayout {
                        id: payerItem
                        required property var modelData
                        spacing: 0
                        VText { text: payerItem.modelData.label; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                        VText { text: payerItem.modelData.value; font.bold: true; color: Theme.onSurface }
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 16
                implicitHeight: closing.implicitHeight + 32
                radius: 16
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: closing
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    VText { visible: ctrl.transactionId !== ""; Layout.fillWidth: true; text: "ID da transação: " + ctrl.transactionId; font.bold: true; color: Theme.onSurface }
                    VText { visible: ctrl.identifier !== ""; Layout.fillWidth: true; text: "Identificador: " + ctrl.identifier; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.onSurfaceVariant }
                    Rectangle {
                        objectName: "helpCard"
                        Layout.fillWidth: true
                        implicitHeight: 48
                        radius: 12
                        color: Theme.surface
                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            VIcon { name: "questionMarkCircle"; color: Theme.primary }
                            VText { Layout.fillWidth: true; text: "Me ajuda"; font.bold: true; color: Theme.onSurface }
                        }
                        function openSupport() { VModal.closeTop(undefined); ctrl.openSupport() }
                        TapTarget { radius: parent.radius + 3; onActivated: parent.openSupport() }
                    }
                }
            }
        }
    }

    ReceiptImage {
        id: image
        content: receiptContent
        explainsRefusal: true
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            automaticallyImplyLeading: false
            leading: Component {
                VToolButton {
                    objectName: "closeReceipt"
                    contentItem: VIcon { name: "close"; color: Theme.onSurface }
                    onClicked: VModal.closeTop(undefined)
                }
            }
            VToolButton {
                objectName: "shareReceipt"
                enabled: !image.busy
                contentItem: VIcon { name: "share"; color: Theme.onSurface }
                onClicked: image.share()
            }
        }
        body: VScrollView {
            Loader {
                width: parent.width
                sourceComponent: receiptContent
            }
        }
    }
}
