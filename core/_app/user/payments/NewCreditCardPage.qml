import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User
import Velmar.App.User.Payments

// "Novo cartão" of the member, in a sheet over the saved cards; closes with the saved card.
ModalPanel {
    id: page
    objectName: "newCreditCardPage"
    signal closeRequested()
    implicitHeight: Math.min(form.implicitHeight + bar.height + footer.height + handleSpace + 24, KitState.windowHeight * 0.92)

    // Held by a property rather than the panel's content, whose list takes only known objects.
    readonly property NewCreditCardPageController controller: NewCreditCardPageController {
        id: ctrl
        onSaved: (card) => VModal.closeTop(card)
    }
    Component.onCompleted: ctrl.initState()
    Component { id: addressPicker; SelectAddressUserPage {} }
    // What was typed goes with the sheet.
    Component.onDestruction: {
        numberField.text = ""; validityField.text = ""; cvvField.text = ""
        nicknameField.text = ""; nameField.text = ""; documentField.text = ""
    }

    VAppBar {
        id: bar
        width: parent.width
        title: "Novo cartão"
        backgroundColor: "transparent"
        leading: Component {
            ToolButton {
                objectName: "closeNewCard"
                contentItem: VIcon { name: "EvaIcons.close"; size: 24; color: Theme.onSurface }
                onClicked: page.closeRequested()
            }
        }
    }
    Flickable {
        id: scroller
        anchors.top: bar.bottom
        width: parent.width
        height: page.height - page.handleSpace - bar.height - footer.height
        contentHeight: form.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: form
            x: 24
            width: scroller.width - 48
            spacing: 14
            CardEnvironment { Layout.fillWidth: true; leftMargin: 0; rightMargin: 0 }
            Rectangle {
                objectName: "holderBox"
                visible: ctrl.holderIsUser
                Layout.fillWidth: true
                implicitHeight: holder.implicitHeight + 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: Theme.outlineVariant
                Column {
                    id: holder
                    x: 12; y: 12
                    width: parent.width - 60
                    spacing: 2
                    VText { text: "Titular do cartão"; color: Theme.onSurfaceVariant }
                    VText { objectName: "holderText"; width: parent.width; text: ctrl.holderText; font.bold: true; color: Theme.onSurface }
                }
                VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.edit2Outline"; size: 22; color: Theme.onSurfaceVariant }
                TapTarget { radius: parent.radius + 3; onActivated: ctrl.editHolder() }
            }
            VTextField {
                id: nameField
                objectName: "holderNameField"
                visible: !ctrl.holderIsUser
                Layout.fillWidth: true
                labelText: "Nome do titular"
                text: ctrl.holderName
                errorText: ctrl.nameError
                onChanged: (value) => { ctrl.holderName = value; ctrl.clearError(NewCreditCardPageController.Name) }
            }
            VMaskedField {
                id: documentField
                objectName: "holderDocumentField"
                visible: !ctrl.holderIsUser
                Layout.fillWidth: true
                kind: MaskedInput.Document
                labelText: "CPF/CNPJ do titular"
                text: ctrl.holderDocument
                errorText: ctrl.documentError
                onChanged: (value) => { ctrl.holderDocument = value; ctrl.clearError(NewCreditCardPageController.Document) }
            }
            VMaskedField {
                id: numberField
                objectName: "cardNumberField"
                Layout.fillWidth: true
                kind: MaskedInput.CardNumber
                labelText: "Número do cartão"
                errorText: ctrl.numberError
                onChanged: ctrl.clearError(NewCreditCardPageController.Number)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                VMaskedField {
                    id: validityField
                    objectName: "validityField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: MaskedInput.CardExpiry
                    labelText: "Validade"
                    errorText: ctrl.validityError
                    onChanged: ctrl.clearError(NewCreditCardPageController.Validity)
                }
                VMaskedField {
                    id: cvvField
                    objectName: "cvvField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    kind: MaskedInput.Cvv
                    labelText: "CVV"
                    hintText: "000"
                    errorText: ctrl.cvvError
                    onChanged: ctrl.clearError(NewCreditCardPageController.Cvv)
                }
            }
            VTextField {
                id: nicknameField
                objectName: "nicknameField"
                Layout.fillWidth: true
                labelText: "Apelido do cartão (Opcional)"
            }
            Rectangle {
                objectName: "addressBox"
                Layout.fillWidth: true
                implicitHeight: addressTexts.implicitHeight + 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: Theme.outlineVariant
                Column {
                    id: addressTexts
                    x: 12; y: 12
                    width: parent.width - 60
                    spacing: 2
                    VText { text: "Endereço"; color: Theme.onSurfaceVariant }
                    VText { objectName: "addressText"; width: parent.width; text: ctrl.addressText; font.bold: true; color: Theme.onSurface }
                }
                VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.chevronRight"; size: 22; color: Theme.onSurfaceVariant }
                TapTarget {
                    radius: parent.radius + 3
                    onActivated: VModal.openBottomSheet(addressPicker, {}, function (r) { if (ctrl) ctrl.setAddress(r) })
                }
            }
        }
    }
    // The panel lays its content out below the drag handle and sizes it by its children, so the
    // bar stands at the panel's foot by position, not by an anchor.
    Item {
        id: footer
        y: page.height - page.handleSpace - height
        width: parent.width
        height: 80
        VButton {
            objectName: "saveCardButton"
            x: 24
            width: parent.width - 48
            anchors.verticalCenter: parent.verticalCenter
            label: "Salvar"
            onClicked: ctrl.save(numberField.text, validityField.text, cvvField.text, nicknameField.text)
        }
    }
}
