import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Account

// "Novo cartão", in a sheet over the church's cards; closes with the saved card.
ModalPanel {
    id: page
    objectName: "newCreditCardChurchPage"
    signal closeRequested()
    implicitHeight: Math.min(form.implicitHeight + bar.height + footer.height + handleSpace + 24, KitState.windowHeight * 0.92)

    // Held by a property: the sheet's default property takes only what its content column takes.
    readonly property NewCreditCardChurchPageController controller: NewCreditCardChurchPageController {
        id: ctrl
        onSaved: (card) => VModal.closeTop(card)
    }
    Component.onCompleted: ctrl.initState()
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
                Layout.fillWidth: true
                implicitHeight: info.implicitHeight + 24
                radius: 12
                color: Theme.surfaceContainerHigh
                Column {
                    id: info
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 4
                    VText { width: parent.width; text: "O cartão será vinculado à igreja"; font.bold: true; color: Theme.onSurface }
                    VText { width: parent.width; text: "Ao cadastrar o cartão de crédito, ele será vinculado ao perfil da igreja e poderá ser utilizado para assinaturas e pagamentos relacionados à igreja."; color: Theme.onSurfaceVariant }
                }
            }
            Rectangle {
                objectName: "holderBox"
                visible: ctrl.holderIsUser
                Layout.fillWidth: true
                implicitHeight: holder.implicitHeight + 24
                radius: 12
                color: "transparent"
                border.width: 1
                border.color: ctrl.holderBoxError !== "" ? Theme.error : Theme.outlineVariant
                Column {
                    id: holder
                    x: 12; y: 12
                    width: parent.width - 60
                    spacing: 2
                    VText { text: "Titular do cartão"; color: Theme.onSurfaceVariant }
                    VText { objectName: "holderText"; width: parent.width; text: ctrl.holderText; font.bold: true; color: Theme.onSurface }
                }
                VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.edit2Outline"; size: 22; color: Theme.onSurfaceVariant }
                TapTarget { radius: 15; onActivated: ctrl.editHolder() }
            }
            VText { objectName: "holderBoxError"; visible: ctrl.holderIsUser && ctrl.holderBoxError !== ""; Layout.fillWidth: true; text: ctrl.holderBoxError; color: Theme.error }
            VTextField {
                id: nameField
                objectName: "holderNameField"
                visible: !ctrl.holderIsUser
                Layout.fillWidth: true
                labelText: "Nome do titular"
                text: ctrl.holderName
                errorText: ctrl.nameError
                onChanged: (value) => { ctrl.holderName = value; ctrl.clearError(NewCreditCardChurchPageController.Name) }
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
                onChanged: (value) => { ctrl.holderDocument = value; ctrl.clearError(NewCreditCardChurchPageController.Document) }
            }
            VMaskedField {
                id: numberField
                objectName: "cardNumberField"
                Layout.fillWidth: true
                kind: MaskedInput.CardNumber
                labelText: "Número do cartão"
                errorText: ctrl.numberError
                onChanged: ctrl.clearError(NewCreditCardChurchPageController.Number)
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
                    onChanged: ctrl.clearError(NewCreditCardChurchPageController.Validity)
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
                    onChanged: ctrl.clearError(NewCreditCardChurchPageController.Cvv)
                }
            }
            VTextField {
                id: nicknameField
                objectName: "nicknameField"
                Layout.fillWidth: true
                labelText: "Apelido do cartão (Opcional)"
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
