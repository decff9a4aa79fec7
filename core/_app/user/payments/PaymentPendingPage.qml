import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Payments

// "Pagamento": the PIX code and QR of a payment still to be made, its countdown, and the
// polling that leaves for the member's list once the payment is settled.
Item {
    id: page
    objectName: "paymentPendingPage"
    property var donationDetail
    property var ticketDetail

    PaymentPendingPageController {
        id: ctrl
        donationDetail: page.donationDetail
        ticketDetail: page.ticketDetail
    }
    Component.onCompleted: ctrl.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Pagamento"
            ToolButton {
                objectName: "pixHelp"
                ToolTip.visible: hovered
                ToolTip.text: "Como pagar com Pix"
                contentItem: VIcon { name: "EvaIcons.bulbOutline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showHelperText("1º passo\nCopie o código que foi gerado\n\n2º passo\nAbra um aplicativo em que você tenha o Pix habilitado e use a opção Pix Copia e Cola ou Pix Qr Code\n\n3º passo\nCole o código, confirme o valor e faça o pagamento", "Como pagar com Pix")
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width - 40, 420)
                x: (parent.width - width) / 2
                y: 20
                spacing: 12
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 16
                    color: ctrl.expired ? Theme.errorContainer : Theme.secondaryContainer
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.clockOutline"; size: 36
                            color: ctrl.expired ? Theme.onErrorContainer : Theme.onSecondaryContainer }
                }
                VText {
                    objectName: "pendingHeadline"
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    text: ctrl.expired ? "O tempo para pagamento expirou." : "Aguardando pagamento"
                    font.bold: true
                    font.pixelSize: VType.titleLarge
                    color: ctrl.expired ? Theme.error : Theme.onSurface
                }
                ColumnLayout {
                    visible: !ctrl.expired
                    Layout.fillWidth: true
                    spacing: 12
                    VText { objectName: "remainingLine"; Layout.fillWidth: true; textAlign: Text.AlignHCenter
                            text: "Pagar em até " + ctrl.remainingText; color: Theme.onSurface }
                    VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant
                            text: "Copie o código abaixo e utilize o Pix Copia e Cola no aplicativo que você vai fazer o pagamento:" }
                    Rectangle {
                        objectName: "codeBox"
                        Layout.fillWidth: true
                        implicitHeight: 52
                        radius: 12
                        color: Theme.surfaceContainer
                        border.color: Theme.outlineVariant
                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            VText { Layout.fillWidth: true; text: ctrl.qrCode; font.bold: true
                                    maxLines: 1; color: Theme.onSurface }
                            VIcon { name: "EvaIcons.copyOutline"; color: Theme.primary }
                        }
                        TapTarget { objectName: "copyCode"; radius: parent.radius + 3; onActivated: ctrl.copyCode() }
                    }
                    CardFilter {
                        objectName: "showQr"
                        visible: !ctrl.qrShown
                        Layout.alignment: Qt.AlignHCenter
                        title: "Visualizar QR Code"
                        icon: "EvaIcons.gridOutline"
                        tapAction: function () { ctrl.showQr() }
                    }
                    Rectangle {
                        objectName: "qrBox"
                        visible: ctrl.qrShown
                        Layout.fillWidth: true
                        implicitHeight: width
                        radius: 12
                        color: Theme.surfaceContainer
                        border.color: Theme.outlineVariant
                        VBusyIndicator { anchors.centerIn: parent; running: qrImage.status !== Image.Ready }
                        ImageNetwork {
                            id: qrImage
                            anchors.fill: parent
                            anchors.margins: 12
                            url: ctrl.qrCodeUrl
                            fit: Image.PreserveAspectFit
                        }
                        TapTarget { radius: parent.radius + 3; onActivated: ctrl.copyCode() }
                    }
                }
                VIcon { Layout.alignment: Qt.AlignHCenter; name: "EvaIcons.arrowDownwardOutline"; color: Theme.onSurfaceVariant }
                BasicHorizontalCard { Layout.fillWidth: true; title: "Valor da transação"; description: ctrl.amountText
                                      colorSystem: "background"; leading: Component { VIcon { name: "EvaIcons.pricetagsOutline" } } }
                BasicHorizontalCard { Layout.fillWidth: true; title: "Método de pagamento"; description: ctrl.methodText
                                      colorSystem: "background"; leading: Component { VIcon { name: "EvaIcons.creditCardOutline" } } }
                BasicHorizontalCard { Layout.fillWidth: true; title: "Data de vencimento"; description: ctrl.dueText
                                      colorSystem: "background"; leading: Component { VIcon { name: "EvaIcons.clockOutline" } } }
                Item { implicitHeight: 40 }
            }
        }
    }
}
