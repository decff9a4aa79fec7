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
    required property var record

    CanteenDetailsPageController {
        id: ctrl
        record: page.record
        onClosed: (result) => Router.popWithResult(result)
    }
    Component.onCompleted: ctrl.initLoading()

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
                visible: !ctrl.isNew
                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton { objectName: "saveButton"; anchors.horizontalCenter: parent.horizontalCenter; label: "Salvar"; onClicked: ctrl.save() }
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
                    text: ctrl.title
                    onChanged: (text) => ctrl.title = text
                    onFieldSubmitted: ctrl.save()
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    hintText: "Descrição da cantina"
                    minLines: 3
                    maxLines: 6
                    text: ctrl.description
                    onChanged: (text) => ctrl.description = text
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
                    initialUrl: ctrl.logo
                }
                // What the picker reports is the image; an upload that starts empties it.
                Connections {
                    target: logoPicker.controller
                    function onDelivered(url) { ctrl.logo = url ? url : "" }
                }

                Divider {}
                Heading { text: "Visibilidade" }
                SwitchRow { objectName: "visibilitySwitch"; Layout.fillWidth: true; title: "Exibir cantina?"
                            line: "Caso contrário ela ficará oculta para as pessoas."
                            checked: ctrl.visibility; onToggled: (on) => ctrl.visibility = on }
                SwitchRow { objectName: "ordersSwitch"; Layout.fillWidth: true; title: "Aceitando pedidos?"
                            line: "Caso contrário a cantina ficará fechada e não aceitará pedidos."
                            checked: ctrl.acceptingOrder; onToggled: (on) => ctrl.acceptingOrder = on }

                Divider {}
                Heading { text: "Formas de pagamento" }
                Line { text: "Defina quais são as formas de pagamento aceitas para essa cantina." }
                SwitchRow { Layout.fillWidth: true; title: "Cartão de crédito"; checked: ctrl.creditCard; onToggled: (on) => ctrl.creditCard = on }
                SwitchRow { Layout.fillWidth: true; title: "Pix"; checked: ctrl.pix; onToggled: (on) => ctrl.pix = on }

                Divider {}
                Heading { text: "Disponibilidade" }
                Line { text: "Gerencie as configurações de pedidos de retirada e entrega." }
                SwitchRow { Layout.fillWidth: true; title: "Delivery"; checked: ctrl.delivery; onToggled: (on) => ctrl.delivery = on }
                SwitchRow { Layout.fillWidth: true; title: "Retirada na cantina"; checked: ctrl.pickUp; onToggled: (on) => ctrl.pickUp = on }

                Divider {}
                Heading { text: "Agendamento de pedidos" }
                Line { text: "Determine quais escolhas os clientes podem fazer ao agendar seus pedidos." }
                Choice { objectName: "asapChoice"; label: "ASAP"; line: "Os pedidos só podem ser atendidos imediatamente."
                         checked: ctrl.orderMode === "ASAP"; onChosen: ctrl.orderMode = "ASAP" }
                // The widest choice of each list decides its box, so a narrow window wraps the row
                // instead of cutting the choices.
                TextMetrics { id: minuteWidth; font.pixelSize: VType.px(18); font.bold: true; text: "60 minutes" }
                TextMetrics { id: numberWidth; font.pixelSize: VType.px(18); font.bold: true; text: "60" }
                TextMetrics { id: unitWidth; font.pixelSize: VType.px(18); font.bold: true; text: "hours" }
                Flow {
                    objectName: "betweenRow"
                    visible: ctrl.orderMode === "ASAP"
                    Layout.fillWidth: true
                    spacing: 8
                    RowLayout {
                        spacing: 8
                        VText { text: "Between"; color: Theme.onSurface }
                        VDropdown { Layout.preferredWidth: minuteWidth.advanceWidth + 64; items: ctrl.minuteOptions
                                    value: String(ctrl.readyFrom); onChanged: (value) => ctrl.readyFrom = Number(value) }
                    }
                    RowLayout {
                        spacing: 8
                        VText { text: "to"; color: Theme.onSurface }
                        VDropdown { Layout.preferredWidth: minuteWidth.advanceWidth + 64; items: ctrl.minuteOptions
                                    value: String(ctrl.readyTo); onChanged: (value) => ctrl.readyTo = Number(value) }
                        VText { text: "minutes"; color: Theme.onSurface }
                    }
                }
                Choice { objectName: "preOrderChoice"; label: "PRE_ORDER"; line: "Os pedidos podem ser atendidos em uma data futura."
                         checked: ctrl.orderMode === "PRE_ORDER"; onChosen: ctrl.orderMode = "PRE_ORDER" }
                Repeater {
                    model: [{ label: "Pelo menos", key: "advanceMin" }, { label: "No máximo", key: "advanceMax" }]
                    Flow {
                        id: entry
                        required property var modelData
                        objectName: modelData.key + "Row"
                        visible: ctrl.orderMode === "PRE_ORDER"
                        Layout.fillWidth: true
                        spacing: 8
                        RowLayout {
                            spacing: 8
                            VText { text: entry.modelData.label; color: Theme.onSurface }
                            VDropdown { Layout.preferredWidth: numberWidth.advanceWidth + 64; items: ctrl.numberOptions
                                        value: String(ctrl[entry.modelData.key])
                                        onChanged: (value) => ctrl[entry.modelData.key] = Number(value) }
                        }
                        RowLayout {
                            spacing: 8
                            VDropdown { objectName: entry.modelData.key + "Unit"; Layout.preferredWidth: unitWidth.advanceWidth + 64
                                        items: ["hours", "days"]; value: ctrl.advanceUnit; onChanged: (value) => ctrl.advanceUnit = value }
                            VText { text: "antecipadamente"; color: Theme.onSurface }
                        }
                    }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
