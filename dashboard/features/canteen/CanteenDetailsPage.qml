import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Canteen

// "Detalhes da Cantina": title, description, image, visibility and orders of a canteen, and the
// payment, availability and scheduling choices the page holds for itself.
Item {
    id: page
    objectName: "canteenDetailsPage"
    required property var params
    required property var record
    required property var query

    CanteenDetailsPageController {
        id: state
        canteen: page.record
        onClosed: (result) => Router.popWithResult(result)
    }

    component Divider: Rectangle { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 8; implicitHeight: 1; color: Theme.outlineVariant }
    component Heading: VText { Layout.fillWidth: true; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    component Line: VText { Layout.fillWidth: true; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyMedium }
    component Choice: RowLayout {
        id: choice
        property string label
        property string line
        property bool checked
        signal chosen()
        Layout.fillWidth: true
        RadioButton { checked: choice.checked; onClicked: choice.chosen() }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            VText { Layout.fillWidth: true; text: choice.label; font.bold: true; color: Theme.onSurface }
            Line { text: choice.line }
        }
        TapHandler { onTapped: choice.chosen() }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes da Cantina"
            ToolButton {
                objectName: "removeButton"
                visible: !state.isNew
                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) state.remove() })
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton { objectName: "saveButton"; anchors.horizontalCenter: parent.horizontalCenter; label: "Salvar"; onClicked: state.save() }
        }
        body: VScrollView {
            ColumnLayout {
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 48, 720)
                spacing: 12
                Item { Layout.preferredHeight: 4 }
                VTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    hintText: "Título da cantina"
                    text: state.title
                    onChanged: (text) => state.title = text
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    hintText: "Descrição da cantina"
                    minLines: 3
                    maxLines: 6
                    text: state.description
                    onChanged: (text) => state.description = text
                }
                SelectImageWidget {
                    id: logoPicker
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    type: "canteen"
                    typeProfile: "church"
                    title: "Capa (Opcional)"
                    subtitle: "Proporção sugerida: 2x1"
                    aspectRatio: 2
                    borderRadius: 16
                    initialUrl: state.logo
                }
                // What the picker reports is the image; an upload that starts empties it.
                Connections {
                    target: logoPicker.state
                    function onDelivered(url) { state.logo = url ? url : "" }
                }

                Divider {}
                Heading { text: "Visibilidade" }
                SwitchRow { objectName: "visibilitySwitch"; Layout.fillWidth: true; title: "Exibir cantina?"
                            line: "Caso contrário ela ficará oculta para as pessoas."
                            checked: state.visibility; onToggled: (on) => state.visibility = on }
                SwitchRow { objectName: "ordersSwitch"; Layout.fillWidth: true; title: "Aceitando pedidos?"
                            line: "Caso contrário a cantina ficará fechada e não aceitará pedidos."
                            checked: state.acceptingOrder; onToggled: (on) => state.acceptingOrder = on }

                Divider {}
                Heading { text: "Formas de pagamento" }
                Line { text: "Defina quais são as formas de pagamento aceitas para essa cantina." }
                SwitchRow { Layout.fillWidth: true; title: "Cartão de crédito"; checked: state.creditCard; onToggled: (on) => state.creditCard = on }
                SwitchRow { Layout.fillWidth: true; title: "Pix"; checked: state.pix; onToggled: (on) => state.pix = on }

                Divider {}
                Heading { text: "Disponibilidade" }
                Line { text: "Gerencie as configurações de pedidos de retirada e entrega." }
                SwitchRow { Layout.fillWidth: true; title: "Delivery"; checked: state.delivery; onToggled: (on) => state.delivery = on }
                SwitchRow { Layout.fillWidth: true; title: "Retirada na cantina"; checked: state.pickUp; onToggled: (on) => state.pickUp = on }

                Divider {}
                Heading { text: "Agendamento de pedidos" }
                Line { text: "Determine quais escolhas os clientes podem fazer ao agendar seus pedidos." }
                Choice { objectName: "asapChoice"; label: "ASAP"; line: "Os pedidos só podem ser atendidos imediatamente."
                         checked: state.orderMode === "ASAP"; onChosen: state.orderMode = "ASAP" }
                RowLayout {
                    objectName: "betweenRow"
                    visible: state.orderMode === "ASAP"
                    Layout.fillWidth: true
                    spacing: 8
                    VText { text: "Between"; color: Theme.onSurface }
                    VDropdown { Layout.fillWidth: true; items: state.minuteOptions; value: String(state.readyFrom)
                                onChanged: (value) => state.readyFrom = Number(value) }
                    VText { text: "to"; color: Theme.onSurface }
                    VDropdown { Layout.fillWidth: true; items: state.minuteOptions; value: String(state.readyTo)
                                onChanged: (value) => state.readyTo = Number(value) }
                    VText { text: "minutes"; color: Theme.onSurface }
                }
                Choice { objectName: "preOrderChoice"; label: "PRE_ORDER"; line: "Os pedidos podem ser atendidos em uma data futura."
                         checked: state.orderMode === "PRE_ORDER"; onChosen: state.orderMode = "PRE_ORDER" }
                Repeater {
                    model: [{ label: "Pelo menos", key: "advanceMin" }, { label: "No máximo", key: "advanceMax" }]
                    RowLayout {
                        required property var modelData
                        objectName: modelData.key + "Row"
                        visible: state.orderMode === "PRE_ORDER"
                        Layout.fillWidth: true
                        spacing: 8
                        VText { text: modelData.label; color: Theme.onSurface }
                        VDropdown { Layout.fillWidth: true; items: state.numberOptions; value: String(state[modelData.key])
                                    onChanged: (value) => state[modelData.key] = Number(value) }
                        VDropdown { objectName: modelData.key + "Unit"; Layout.fillWidth: true; items: ["hours", "days"]
                                    value: state.advanceUnit; onChanged: (value) => state.advanceUnit = value }
                        VText { text: "antecipadamente"; color: Theme.onSurface }
                    }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
