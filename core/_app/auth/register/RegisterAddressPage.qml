import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/register/address": step 2, postal code and address.
RegisterStepPage {
    id: page
    required property var params
    required property var record
    required property var query
    step: 2
    buttonLabel: "Continuar"
    buttonEnabled: state.isValid

    RegisterAddressPageController {
        id: state
        record: page.record
        query: page.query || ({})
        Component.onCompleted: initState()
    }
    onPressed: state.next()

    VText { width: parent.width; text: "Seu endereço"; font.pixelSize: VType.px(28); font.bold: true }
    VText { visible: state.cityLine !== ""; width: parent.width; text: state.cityLine; font.pixelSize: VType.px(28); font.bold: true }
    Gap { size: 20 }
    VButton {
        visible: state.isValidCe
        label: "Alterar CEP"
        primary: false; outlined: true
        leadingIcon: "Icons.swap_horiz"
        onClicked: state.changePostalCode()
    }
    VTextField {
        visible: !state.isValidCe
        width: parent.width
        labelText: "CEP (código postal)"
        hintText: "00.000-000"
        helperText: "Buscaremos automaticamente o seu endereço"
        mask: "##.###-###"
        inputMethodHints: Qt.ImhDigitsOnly
        text: state.postalCode
        onChanged: (t) => state.postalCode = t
    }
    Column {
        visible: state.isValidCe
        width: parent.width
        spacing: 16
        Gap { size: 4 }
        Rectangle {
            visible: !state.editingStreet && state.road.trim() !== "" && state.neighborhood.trim() !== ""
            width: parent.width
            height: visible ? 72 : 0
            radius: 16
            color: "transparent"
            border.color: Theme.primary
            border.width: 1.5
            Column {
                x: 16; anchors.verticalCenter: parent.verticalCenter
                VText { text: state.road; font.bold: true }
                VText { text: state.neighborhood }
            }
            AuthIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "Icons.edit" }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: state.editingStreet = true }
        }
        VTextField {
            visible: state.editingStreet || state.road.trim() === "" || state.neighborhood.trim() === ""
            width: parent.width; labelText: "Rua (logradouro)"; maxLength: 64
            text: state.road; onChanged: (t) => state.road = t
        }
        VTextField {
            visible: state.editingStreet || state.road.trim() === "" || state.neighborhood.trim() === ""
            width: parent.width; labelText: "Bairro"; maxLength: 64
            text: state.neighborhood; onChanged: (t) => state.neighborhood = t
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noNumber.width - 12; labelText: "Número"
                enabled: !state.noNumber
                text: state.number; onChanged: (t) => state.number = t
            }
            VButton {
                id: noNumber
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: state.noNumber; outlined: !state.noNumber
                onClicked: state.noNumber = !state.noNumber
            }
        }
        VTextField {
            width: parent.width; labelText: "Complemento (Opcional)"; maxLength: 64
            helperText: state.complementTooShort ? "Mínimo de 2 caracteres." : ""
            text: state.complement; onChanged: (t) => state.complement = t
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noRef.width - 12; labelText: "Ponto de Referência"; maxLength: 128
                helperText: "Mínimo de 2 caracteres."
                enabled: !state.noReference
                text: state.referencePoint; onChanged: (t) => state.referencePoint = t
            }
            VButton {
                id: noRef
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: state.noReference; outlined: !state.noReference
                onClicked: state.noReference = !state.noReference
            }
        }
    }
}
