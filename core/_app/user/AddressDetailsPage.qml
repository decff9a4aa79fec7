import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// One of the member's addresses: the postal-code step, then the address block.
Item {
    id: page
    required property var record
    property bool isModal: false
    // A sheet is as tall as its page asks: the bar, the form and the button.
    implicitHeight: bar.implicitHeight + form.implicitHeight + 2 * formView.padding + actions.implicitHeight

    function close(result) {
        if (isModal) VModal.closeTop(result)
        else Navigation.popWithResult(result)
    }

    AddressDetailsPageController {
        id: ctrl
        address: page.record
        onCloseRequested: (result) => page.close(result)
    }
    Component.onCompleted: ctrl.start()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            id: bar
            leading: page.isModal ? closeButton : null
            ToolButton {
                visible: ctrl.editing
                text: "🗑"
                ToolTip.text: "Remover"
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            id: formView
            padding: 24
            ColumnLayout {
                id: form
                width: parent.width
                spacing: 16
                VText { text: "Seu endereço"; font.pixelSize: VType.px(32); font.bold: true }
                VTextField {
                    visible: !ctrl.isValidCep
                    Layout.fillWidth: true
                    labelText: "CEP (código postal)"
                    hintText: "00.000-000"
                    helperText: "Buscaremos automaticamente o seu endereço"
                    mask: "##.###-###"
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.postalCode
                    onChanged: (t) => ctrl.editPostalCode(t)
                }
                ColumnLayout {
                    visible: ctrl.isValidCep
                    Layout.fillWidth: true
                    spacing: 16
                    Rectangle {
                        visible: ctrl.showRoadTile
                        Layout.fillWidth: true
                        implicitHeight: tile.implicitHeight + 32
                        radius: 16
                        color: "transparent"
                        border.color: Theme.primary
                        border.width: 1
                        RowLayout {
                            id: tile
                            anchors.fill: parent
                            anchors.margins: 16
                            ColumnLayout {
                                Layout.fillWidth: true
                                VText { Layout.fillWidth: true; text: ctrl.road; font.bold: true; font.pixelSize: VType.titleMedium }
                                VText { Layout.fillWidth: true; text: ctrl.neighborhood; font.pixelSize: VType.bodyMedium }
                            }
                            VIcon { name: ctrl.editing ? "EvaIcons.lockOutline" : "EvaIcons.edit2Outline"; size: 20; color: Theme.primary }
                        }
                        TapTarget { keepsPress: true; radius: parent.radius + 3; onActivated: ctrl.tapRoadTile() }
                    }
                    VTextField {
                        visible: !ctrl.showRoadTile
                        Layout.fillWidth: true
                        labelText: "Rua (logradouro)"
                        text: ctrl.road
                        onChanged: (t) => ctrl.editField("road", t)
                    }
                    VTextField {
                        visible: !ctrl.showRoadTile
                        Layout.fillWidth: true
                        labelText: "Bairro"
                        text: ctrl.neighborhood
                        onChanged: (t) => ctrl.editField("neighborhood", t)
                    }
                    AddressChipRow {
                        label: "Número"; field: "number"; value: ctrl.number
                        chosen: ctrl.noNumber; form: ctrl
                        onToggled: ctrl.toggleNoNumber()
                    }
                    AddressChipRow {
                        label: "Complemento"; field: "complement"; value: ctrl.complement
                        chosen: ctrl.noComplement; form: ctrl
                        onToggled: ctrl.toggleNoComplement()
                    }
                    AddressChipRow {
                        label: "Ponto de Referência"; field: "referencePoint"; value: ctrl.referencePoint
                        chosen: ctrl.noReferencePoint; form: ctrl
                        onToggled: ctrl.toggleNoReferencePoint()
                    }
                    VTextField {
                        Layout.fillWidth: true
                        labelText: "Apelido (Opcional)"
                        text: ctrl.nickname
                        onChanged: (t) => ctrl.editField("nickname", t)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    ColumnLayout {
                        Layout.fillWidth: true
                        VText { text: "Tornar endereço visível para a igreja"; font.bold: true; font.pixelSize: VType.titleMedium }
                        VText {
                            Layout.fillWidth: true

                            text: "Permitir que a igreja tenha acesso ao endereço facilita visitas pastorais, auxílio em momentos de necessidade e a integração com a comunidade."
                        }
                    }
                    Switch { checked: ctrl.visibleToChurch; onToggled: ctrl.visibleToChurch = checked }
                }
            }
        }
        bottomBar: VBottomAppBar {
            id: actions
            padding: 24
            VButton {
                width: parent ? parent.width : implicitWidth
                label: ctrl.editing ? "Atualizar" : "Adicionar"
                enabled: ctrl.isValid && !ctrl.busy
                onClicked: ctrl.submit()
            }
        }
    }

    Component {
        id: closeButton
        ToolButton { text: "✕"; onClicked: page.close(undefined) }
    }
}
