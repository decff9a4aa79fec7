import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/register/address": step 2, postal code and address.
RegisterStepPage {
    id: page
    required property var record
    required property var query
    step: 2
    buttonLabel: "Continuar"
    buttonEnabled: ctl.isValid

    RegisterAddressPageController {
        id: ctl
        record: page.record
        query: page.query
        Component.onCompleted: initState()
    }
    onPressed: ctl.next()

    VText { width: parent.width; text: "Seu endereço"; font.pixelSize: VType.px(28); font.bold: true }
    VText { visible: ctl.cityLine !== ""; width: parent.width; text: ctl.cityLine; font.pixelSize: VType.px(28); font.bold: true }
    Gap { size: 20 }
    VButton {
        visible: ctl.isValidCe
        label: "Alterar CEP"
        primary: false; outlined: true
        onClicked: ctl.changePostalCode()
    }
    VTextField {
        visible: !ctl.isValidCe
        width: parent.width
        labelText: "CEP (código postal)"
        hintText: "00.000-000"
        helperText: "Buscaremos automaticamente o seu endereço"
        mask: "##.###-###"
        inputMethodHints: Qt.ImhDigitsOnly
        text: ctl.postalCode
        onChanged: (t) => ctl.postalCode = t
    }
    Column {
        visible: ctl.isValidCe
        width: parent.width
        spacing: 16
        Gap { size: 4 }
        Rectangle {
            visible: !ctl.editingStreet && ctl.road.trim() !== "" && ctl.neighborhood.trim() !== ""
            width: parent.width
            height: visible ? 72 : 0
            radius: 16
            color: "transparent"
            border.color: Theme.primary
            border.width: 1.5
            Column {
                x: 16; anchors.verticalCenter: parent.verticalCenter
                VText { text: ctl.road; font.bold: true }
                VText { text: ctl.neighborhood }
            }
            AuthIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.editOutline" }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapTarget { objectName: "foundStreet"; radius: parent.radius + 3; onActivated: ctl.editingStreet = true }
        }
        VTextField {
            visible: ctl.editingStreet || ctl.road.trim() === "" || ctl.neighborhood.trim() === ""
            width: parent.width; labelText: "Rua (logradouro)"; maxLength: 64
            text: ctl.road; onChanged: (t) => ctl.road = t
        }
        VTextField {
            visible: ctl.editingStreet || ctl.road.trim() === "" || ctl.neighborhood.trim() === ""
            width: parent.width; labelText: "Bairro"; maxLength: 64
            text: ctl.neighborhood; onChanged: (t) => ctl.neighborhood = t
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noNumber.width - 12; labelText: "Número"
                enabled: !ctl.noNumber
                text: ctl.number; onChanged: (t) => ctl.number = t
            }
            VButton {
                id: noNumber
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: ctl.noNumber; outlined: !ctl.noNumber
                onClicked: ctl.noNumber = !ctl.noNumber
            }
        }
        VTextField {
            width: parent.width; labelText: "Complemento (Opcional)"; maxLength: 64
            helperText: ctl.complementTooShort ? "Mínimo de 2 caracteres." : ""
            text: ctl.complement; onChanged: (t) => ctl.complement = t
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noRef.width - 12; labelText: "Ponto de Referência"; maxLength: 128
                helperText: "Mínimo de 2 caracteres."
                enabled: !ctl.noReference
                text: ctl.referencePoint; onChanged: (t) => ctl.referencePoint = t
            }
            VButton {
                id: noRef
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: ctl.noReference; outlined: !ctl.noReference
                onClicked: ctl.noReference = !ctl.noReference
            }
        }
    }
}
