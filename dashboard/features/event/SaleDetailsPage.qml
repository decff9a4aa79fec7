import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Event
import Velmar.Theme

// One order of an event, as the sales list handed it over; the church may refund it here.
Item {
    id: page
    objectName: "saleDetailsPage"
    required property var record

    SaleDetailsPageController {
        id: ctrl
        record: page.record
        onRefunded: (result) => VModal.showVDialog("Reembolso Processado", {
            description: result.message + "\n\n" + result.amount + "\n" + result.date + "\n" + result.tickets,
            buttons: [{ label: "OK", value: "ok", primary: true }]
        }, (value) => { if (value === "ok") ctrl.finishRefund() })
    }
    Component { id: receiptSheet; ReceiptOfPaymentTicketPage {} }

    readonly property color stateColor: ctrl.paid ? Theme.success : Theme.warning

    component Card: Rectangle {
        default property alias content: inner.data
        property color edge: Theme.outlineVariant
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 32
        radius: 16
        color: Theme.surfaceContainerLow
        border.color: edge
        ColumnLayout {
            id: inner
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
        }
    }
    component Info: RowLayout {
        id: info
        property string icon
        property string label
        property string value
        property bool strong: false
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 8
        VIcon { name: info.icon; color: Theme.onSurfaceVariant; size: 20 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            VText { Layout.fillWidth: true; text: info.label; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
            VText { Layout.fillWidth: true; text: info.value; font.bold: info.strong; color: info.strong ? Theme.primary : Theme.onSurface }
        }
    }
    component PaymentRow: RowLayout {
        id: paymentRow
        property string label
        property string value
        property color tone: Theme.onSurface
        Layout.fillWidth: true
        VText { Layout.fillWidth: true; text: paymentRow.label; color: Theme.onSurfaceVariant }
        VText { text: paymentRow.value; color: paymentRow.tone }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Detalhes da Venda" }
        body: Item {
            EmptyPage {
                visible: !ctrl.hasOrder
                anchors.fill: parent
                title: "Venda indisponível"
                description: "Abra a venda pela lista de vendas do evento."
            }
            VScrollView {
                visible: ctrl.hasOrder
                anchors.fill: parent
                ColumnLayout {
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 24

                    Card {
                        objectName: "saleSummary"
                        edge: page.stateColor
                        RowLayout {
                            spacing: 12
                            Rectangle {
                                implicitWidth: 48
                                implicitHeight: 48
                                radius: 12
                                color: Qt.alpha(page.stateColor, 0.15)
                                VIcon { anchors.centerIn: parent; name: ctrl.paid ? "checkmarkCircle2" : "clock"; color: page.stateColor }
                            }
                            ColumnLayout {
                                VText { objectName: "saleTitle"; text: ctrl.title; font.bold: true; font.pixelSize: VType.px(18); color: Theme.onSurface }
                                VText { objectName: "saleStatus"; text: "Status: " + ctrl.statusText; color: page.stateColor }
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Info { icon: "calendar"; label: "Data da Compra"; value: ctrl.summary.purchaseDate || "" }
                            Info { objectName: "saleQuantity"; icon: "people"; label: "Quantidade"; value: ctrl.summary.quantity || "" }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Info { icon: "creditCard"; label: "Valor Total"; value: ctrl.summary.amount || ""; strong: true }
                            Info { icon: ctrl.summary.methodIcon || "creditCard"; label: "Método de Pagamento"; value: ctrl.summary.method || "" }
                        }
                    }

                    Card {
                        objectName: "paymentDetails"
                        RowLayout {
                            VIcon { name: "creditCardOutline"; color: Theme.onSurface }
                            VText { text: "Detalhes do Pagamento"; font.bold: true; color: Theme.onSurface }
                        }
                        PaymentRow { label: "Status"; value: ctrl.statusText; tone: page.stateColor }
                        PaymentRow { label: "Valor"; value: ctrl.summary.amount || "" }
                        PaymentRow { label: "Método"; value: ctrl.summary.method || "" }
                    }

                    Card {
                        objectName: "saleParticipants"
                        VText { text: "Participantes (" + ctrl.participants.length + ")"; font.bold: true; color: Theme.onSurface }
                        VText {
                            visible: ctrl.participants.length === 0
                            Layout.fillWidth: true
                            textAlign: Text.AlignHCenter
                            text: "Nenhum participante encontrado"
                            color: Theme.onSurfaceVariant
                        }
                        Repeater {
                            model: ctrl.participants
                            Rectangle {
                                id: participant
                                required property var modelData
                                Layout.fillWidth: true
                                implicitHeight: person.implicitHeight + 24
                                radius: 12
                                color: modelData.validated ? Qt.alpha(Theme.primary, 0.1) : Theme.surfaceContainerHigh
                                border.color: modelData.validated ? Theme.primary : "transparent"
                                RowLayout {
                                    id: person
                                    x: 12
                                    y: 12
                                    width: parent.width - 24
                                    spacing: 12
                                    VIcon { name: participant.modelData.validated ? "checkmarkCircle2" : "personOutline"; color: participant.modelData.validated ? Theme.primary : Theme.onSurfaceVariant }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        VText { Layout.fillWidth: true; text: participant.modelData.name; font.bold: true; color: Theme.onSurface }
                                        VText { Layout.fillWidth: true; text: participant.modelData.email; color: Theme.onSurfaceVariant }
                                        VText { Layout.fillWidth: true; text: participant.modelData.ticketText; color: Theme.onSurfaceVariant }
                                        VText { Layout.fillWidth: true; text: participant.modelData.valueText; color: Theme.onSurfaceVariant }
                                    }
                                    Rectangle {
                                        visible: participant.modelData.validated
                                        implicitWidth: badge.implicitWidth + 16
                                        implicitHeight: badge.implicitHeight + 6
                                        radius: height / 2
                                        color: Theme.primary
                                        VText { id: badge; anchors.centerIn: parent; text: "Validado"; color: Theme.onPrimary; font.bold: true; font.pixelSize: VType.bodySmall }
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        objectName: "purchaseData"
                        Layout.fillWidth: true
                        spacing: 8
                        VText { text: "Detalhes da compra"; font.bold: true; font.pixelSize: VType.px(18); color: Theme.onSurface }
                        Repeater {
                            model: ctrl.dataRows
                            // A positioner, not a layout: the row's height follows its text at once, where a
                            // nested layout kept the height of a first, narrower pass over the next row.
                            Column {
                                id: dataRow
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: 5
                                RowLayout {
                                    objectName: "purchaseRow_" + dataRow.index
                                    width: parent.width
                                    spacing: 12
                                    VIcon { objectName: "icon"; name: dataRow.modelData.icon; color: Theme.onSurfaceVariant; size: 20 }
                                    VText { objectName: "label"; text: dataRow.modelData.label; color: Theme.onSurfaceVariant }
                                    VText { objectName: "value"; Layout.fillWidth: true; textAlign: Text.AlignRight; text: dataRow.modelData.value; color: Theme.onSurface }
                                }
                                Rectangle { width: parent.width; implicitHeight: 1; color: Theme.outlineVariant }
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            implicitHeight: closing.implicitHeight + 32
                            radius: 16
                            color: Theme.surfaceContainerHigh
                            ColumnLayout {
                                id: closing
                                x: 16
                                y: 16
                                width: parent.width - 32
                                spacing: 12
                                VText { objectName: "saleTransactionId"; visible: ctrl.transactionId !== ""; Layout.fillWidth: true; text: "ID da transação: " + ctrl.transactionId; font.bold: true; color: Theme.onSurface }
                                VText { Layout.fillWidth: true; text: "Estamos aqui para ajudar se você tiver alguma dúvida."; color: Theme.onSurfaceVariant }
                                VButton {
                                    objectName: "receiptButton"
                                    Layout.fillWidth: true
                                    label: "Ver comprovante"
                                    onClicked: VModal.openBottomSheet(receiptSheet, { ticket: ctrl.order }, null)
                                }
                                VButton {
                                    objectName: "refundButton"
                                    visible: ctrl.canRefund
                                    Layout.fillWidth: true
                                    label: "Enviar Reembolso"
                                    backgroundColor: Theme.error
                                    foregroundColor: Theme.onError
                                    onClicked: ctrl.requestRefund()
                                }
                            }
                        }
                        Item { Layout.preferredHeight: 24 }
                    }
                }
            }
        }
    }
}
