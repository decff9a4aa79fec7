import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Profile
import Velmar.Theme

// "Endereço" of the church profile frame, also "/igreja/:churchId/profile/address". Closes with
// the stored address.
Item {
    id: page
    objectName: "editAddressPage"
    readonly property alias controller: ctl

    EditAddressPageController {
        id: ctl
        onCloseRequested: (result) => Router.popWithResult(result)
    }
    Component.onCompleted: ctl.initializeFields()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Editar endereço" }
        body: Item {
            VBusyIndicator {
                objectName: "addressLoading"
                anchors.centerIn: parent
                visible: !ctl.ready
                running: visible
            }
            VScrollView {
                anchors.fill: parent
                visible: ctl.ready
                ColumnLayout {
                    x: Math.max(24, (parent.width - width) / 2)
                    width: Math.min(parent.width - 48, 640)
                    spacing: 16
                    Item { implicitHeight: 8 }
                    VText { text: "Endereço da igreja"; font.pixelSize: VType.px(26); font.bold: true }
                    VTextField {
                        objectName: "cepField"
                        Layout.fillWidth: true
                        labelText: "CEP (código postal)"
                        hintText: "00.000-000"
                        helperText: "Buscaremos automaticamente o seu endereço"
                        mask: "##.###-###"
                        maxLength: 10
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: ctl.postalCode
                        onChanged: (t) => ctl.editPostalCode(t)
                    }
                    Field { field: "road"; label: "Rua (logradouro)"; limit: 64; value: ctl.road }
                    Field { field: "neighborhood"; label: "Bairro"; limit: 64; value: ctl.neighborhood }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Field { field: "number"; label: "Número"; limit: 12; value: ctl.number; enabled: !ctl.noNumber }
                        NoneChip { objectName: "noNumber"; chosen: ctl.noNumber; onClicked: ctl.toggleNoNumber() }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Field { field: "complement"; label: "Complemento"; limit: 128; value: ctl.complement; enabled: !ctl.noComplement }
                        NoneChip { objectName: "noComplement"; chosen: ctl.noComplement; onClicked: ctl.toggleNoComplement() }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Field { field: "referencePoint"; label: "Ponto de Referência"; limit: 128; value: ctl.referencePoint
                                helper: "É importante ajudar as pessoas a encontrar a igreja."; enabled: !ctl.noReferencePoint }
                        NoneChip { objectName: "noReferencePoint"; chosen: ctl.noReferencePoint; onClicked: ctl.toggleNoReferencePoint() }
                    }
                    Field { field: "city"; label: "Cidade"; value: ctl.city; readOnly: true }
                    Field { field: "state"; label: "Estado"; value: ctl.state; readOnly: true }
                    Item { implicitHeight: 24 }
                }
            }
        }
        bottomBar: VBottomAppBar {
            visible: ctl.ready
            padding: 24
            VButton {
                objectName: "saveAddress"
                width: parent ? parent.width : implicitWidth
                label: "Atualizar endereço"
                enabled: !ctl.busy
                onClicked: ctl.save()
            }
        }
    }

    component Field: VTextField {
        property string field
        property string label
        property string value
        property int limit: -1
        property string helper
        Layout.fillWidth: true
        labelText: label
        helperText: helper
        maxLength: limit
        text: value
        onFieldSubmitted: if (!readOnly) ctl.save()
        // Re-read on every change of the form, so the look-up's fills show at once.
        errorText: ctl.lookups >= 0 && ctl.missing(field) ? "Campo obrigatório" : ""
        onChanged: (t) => ctl.editField(field, t)
    }
    component NoneChip: VButton {
        property bool chosen
        Layout.alignment: Qt.AlignVCenter
        label: "Não tem"
        primary: chosen
        outlined: !chosen
    }
}
