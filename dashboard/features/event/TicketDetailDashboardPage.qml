import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Event
import Velmar.Theme

// A ticket type of an event: name, price, stock and sales window. Opened over the event editor.
Item {
    id: page
    objectName: "ticketDetailDashboardPage"
    required property string eventId
    property var ticket: null

    TicketDetailDashboardPageController {
        id: ctrl
        eventId: page.eventId
        ticket: page.ticket
    }
    Component.onCompleted: ctrl.initState()

    EventDateTimePicker {
        id: chooser
        minimumDate: ctrl.firstDate
        maximumDate: ctrl.lastDate
        onChosen: (which, day, hour, minute) => ctrl.pick(which, day, hour, minute)
    }

    component Heading: VText {
        Layout.topMargin: 8
        font.pixelSize: VType.px(18)
        font.bold: true
        color: Theme.onSurface
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: ctrl.isNew ? "Novo Ingresso" : "Editar Ingresso" }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 16
                Item { Layout.preferredHeight: 4 }
                Heading { text: "Informações do Ingresso" }
                VTextField {
                    objectName: "ticketTitleField"
                    Layout.fillWidth: true
                    labelText: "Nome do Ingresso"
                    helperText: "Exemplo: Ingresso Inteira, Meia-entrada, VIP..."
                    maxLength: 100
                    text: ctrl.title
                    errorText: ctrl.errors.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    objectName: "ticketDescriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição do Ingresso (opcional)"
                    helperText: "Adicione detalhes ou regras específicas deste ingresso."
                    minLines: 2
                    maxLines: 4
                    maxLength: 512
                    text: ctrl.description
                    errorText: ctrl.errors.description
                    onChanged: (t) => ctrl.description = t
                }
                Heading { text: "Estoque e Limites" }
                VMaskedField {
                    objectName: "ticketPriceField"
                    Layout.fillWidth: true
                    kind: MaskedInput.Money
                    labelText: "Preço do Ingresso"
                    helperText: "Defina o valor cobrado por este ingresso."
                    text: ctrl.priceText
                    errorText: ctrl.errors.price
                    onChanged: (t) => ctrl.priceText = t
                }
                VTextField {
                    objectName: "ticketCapacityField"
                    Layout.fillWidth: true
                    labelText: "Quantidade disponível (Estoque)"
                    helperText: "Define quantos ingressos desse tipo podem ser vendidos."
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.capacity
                    errorText: ctrl.errors.capacity
                    onChanged: (t) => ctrl.capacity = t
                }
                VTextField {
                    objectName: "ticketLimitField"
                    Layout.fillWidth: true
                    labelText: "Limite por compra"
                    helperText: "Máximo de ingressos que cada pessoa pode comprar por vez. Deixe em branco para sem limite."
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.limitPerCheckout
                    errorText: ctrl.errors.limitPerCheckout
                    onChanged: (t) => ctrl.limitPerCheckout = t
                }
                Heading { text: "Período de Vendas" }
                VTextField {
                    objectName: "salesStartField"
                    Layout.fillWidth: true
                    labelText: "Início das Vendas"
                    helperText: "Data e hora em que as vendas deste ingresso começam."
                    readOnly: true
                    text: ctrl.salesStartText
                    errorText: ctrl.errors.salesStart
                    onTap: chooser.choose("start", ctrl.pickerStart("start"))
                }
                VTextField {
                    objectName: "salesEndField"
                    Layout.fillWidth: true
                    labelText: "Fim das Vendas"
                    helperText: "Data e hora em que as vendas deste ingresso terminam."
                    readOnly: true
                    text: ctrl.salesEndText
                    errorText: ctrl.errors.salesEnd
                    onTap: chooser.choose("end", ctrl.pickerStart("end"))
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton {
                objectName: "saveTicketButton"
                width: parent.width
                label: "Salvar"
                onClicked: ctrl.handleSave()
            }
        }
    }
}
