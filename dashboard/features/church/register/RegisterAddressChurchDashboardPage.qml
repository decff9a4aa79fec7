import QtQuick
import Velmar.Dashboard.Church.Register
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// "/auth/church/address": the church's address from its postal code.
RegisterChurchStepFrame {
    id: page
    required property var record
    step: 3
    buttonEnabled: ctl.isValid

    RegisterAddressChurchDashboardPageController {
        id: ctl
        record: page.record
        Component.onCompleted: initState()
    }
    onPressed: ctl.onPressed()

    readonly property bool roadAsFields: ctl.editingRoad || ctl.road.trim().length < 1 || ctl.neighborhood.trim().length < 1

    VText { width: parent.width; text: "Endereço da igreja"; font.pixelSize: VType.px(26); font.bold: true }
    CardFilter {
        objectName: "changeCep"
        visible: ctl.isValidCep
        title: "Alterar CEP"
        icon: "EvaIcons.swapOutline"
        tapAction: () => ctl.changePostalCode()
    }
    VTextField {
        objectName: "cepField"
        visible: !ctl.isValidCep
        width: parent.width
        labelText: "CEP (código postal)"
        hintText: "00.000-000"
        helperText: "Buscaremos automaticamente o seu endereço"
        mask: "##.###-###"
        inputMethodHints: Qt.ImhDigitsOnly
        text: ctl.postalCode
        onChanged: (t) => ctl.editPostalCode(t)
        onFieldSubmitted: page.submit()
    }
    Column {
        objectName: "addressBlock"
        visible: ctl.isValidCep
        width: parent.width
        spacing: 16
        Rectangle {
            objectName: "roadSummary"
            visible: !page.roadAsFields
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
            VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.editOutline" }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: ctl.editRoadByHand() }
            KeyTapTarget {
                radius: 16
                // Focus leaves before the summary hides, and goes on to the road it opens.
                onActivated: {
                    focus = false
                    ctl.editRoadByHand()
                    roadField.input.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
        VTextField {
            id: roadField
            visible: page.roadAsFields
            width: parent.width; labelText: "Rua (logradouro)"
            text: ctl.road; onChanged: (t) => ctl.edit("road", t)
            onFieldSubmitted: page.submit()
        }
        VTextField {
            visible: page.roadAsFields
            width: parent.width; labelText: "Bairro"
            text: ctl.neighborhood; onChanged: (t) => ctl.edit("neighborhood", t)
            onFieldSubmitted: page.submit()
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noNumber.width - 12; labelText: "Número"
                enabled: !ctl.noNumber
                text: ctl.number; onChanged: (t) => ctl.edit("number", t)
                onFieldSubmitted: page.submit()
            }
            VButton {
                id: noNumber
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: ctl.noNumber; outlined: !ctl.noNumber
                onClicked: ctl.toggleNoNumber()
            }
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noComplement.width - 12; labelText: "Complemento (Opcional)"; maxLength: 100
                enabled: !ctl.noComplement
                helperText: ctl.complementTooShort ? "Mínimo de 2 caracteres." : ""
                text: ctl.complement; onChanged: (t) => ctl.edit("complement", t)
                onFieldSubmitted: page.submit()
            }
            VButton {
                id: noComplement
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: ctl.noComplement; outlined: !ctl.noComplement
                onClicked: ctl.toggleNoComplement()
            }
        }
        Row {
            width: parent.width; spacing: 12
            VTextField {
                width: parent.width - noReference.width - 12; labelText: "Ponto de Referência"; maxLength: 100
                enabled: !ctl.noReferencePoint
                helperText: "Mínimo de 2 caracteres."
                text: ctl.referencePoint; onChanged: (t) => ctl.edit("referencePoint", t)
                onFieldSubmitted: page.submit()
            }
            VButton {
                id: noReference
                anchors.verticalCenter: parent.verticalCenter
                label: "Não tem"; primary: ctl.noReferencePoint; outlined: !ctl.noReferencePoint
                onClicked: ctl.toggleNoReferencePoint()
            }
        }
    }
}
