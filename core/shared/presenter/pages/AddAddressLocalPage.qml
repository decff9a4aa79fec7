import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages

// The address of a place (an event venue): looked up by postal code, returned to the opener;
// nothing is stored. Closes through the sheet it runs in.
Item {
    id: page
    implicitWidth: 560
    implicitHeight: 720

    AddAddressLocalPageController {
        id: ctrl
        onCloseRequested: (result) => VModal.closeTop(result)
        onIncomplete: VModal.showVDialog("Dados incompletos", {
            description: "Por favor, preencha todos os campos obrigatórios antes de atualizar o endereço.",
            buttons: [{ label: "Fechar", value: true, primary: true }]
        })
    }

    function required(field) { return ctrl.missing(field) ? "Campo obrigatório" : "" }
    // Opened from the keyboard: what is typed next is the postal code.
    function takeKeys() { postalCodeField.forceActiveFocus() }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Endereço"
            leading: Component { ToolButton { text: "✕"; onClicked: VModal.closeTop(undefined) } }
        }
        body: VScrollView {
            ColumnLayout {
                x: 25
                y: 8
                width: parent.width - 50
                spacing: 12
                VTextField {
                    id: postalCodeField
                    objectName: "postalCodeField"
                    Layout.fillWidth: true
                    labelText: "CEP (código postal)"
                    hintText: "00.000-000"
                    helperText: "Buscaremos automaticamente o seu endereço"
                    mask: "##.###-###"
                    maxLength: 10
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.postalCode
                    onChanged: (t) => ctrl.editPostalCode(t)
                }
                ColumnLayout {
                    visible: ctrl.isValidCep
                    Layout.fillWidth: true
                    spacing: 12
                    VTextField { Layout.fillWidth: true; labelText: "Rua (logradouro)"; maxLength: 64; text: ctrl.road; errorText: page.required("road", ctrl.road); onChanged: (t) => ctrl.editField("road", t) }
                    VTextField { Layout.fillWidth: true; labelText: "Bairro"; maxLength: 64; text: ctrl.neighborhood; errorText: page.required("neighborhood", ctrl.neighborhood); onChanged: (t) => ctrl.editField("neighborhood", t) }
                    LocalChipRow { form: ctrl; label: "Número"; field: "number"; maxLength: 12; value: ctrl.number; chosen: ctrl.noNumber; onToggled: ctrl.toggleNoNumber() }
                    LocalChipRow { form: ctrl; label: "Complemento"; field: "complement"; maxLength: 128; value: ctrl.complement; chosen: ctrl.noComplement; onToggled: ctrl.toggleNoComplement() }
                    LocalChipRow {
                        form: ctrl
                        label: "Ponto de Referência"; field: "referencePoint"; maxLength: 128
                        helper: "É importante ajudar as pessoas a encontrar o local."
                        value: ctrl.referencePoint; chosen: ctrl.noReferencePoint; onToggled: ctrl.toggleNoReferencePoint()
                    }
                    VTextField { Layout.fillWidth: true; labelText: "Cidade"; enabled: false; text: ctrl.city; errorText: page.required("city", ctrl.city) }
                    VTextField { Layout.fillWidth: true; labelText: "Estado"; enabled: false; text: ctrl.state; errorText: page.required("state", ctrl.state) }
                    Item { implicitHeight: 24 }
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { width: parent ? parent.width : implicitWidth; label: "Confirmar endereço"; onClicked: ctrl.confirm() }
        }
    }

    component LocalChipRow: RowLayout {
        id: row
        property string label
        property string field
        property string helper
        property int maxLength: -1
        property string value
        property bool chosen
        property var form
        signal toggled()
        Layout.fillWidth: true
        spacing: 8
        VTextField {
            Layout.fillWidth: true
            labelText: row.label
            helperText: row.helper
            maxLength: row.maxLength
            enabled: !row.chosen
            text: row.value
            errorText: row.form.missing(row.field) && row.value === "" ? "Campo obrigatório" : ""
            onChanged: (t) => row.form.editField(row.field, t)
        }
        CardFilter { objectName: row.field + "None"; Layout.alignment: Qt.AlignVCenter; title: "Não tem"; selected: row.chosen; tapAction: () => row.toggled() }
    }
}
