import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Presenter.Cards
import Velmar.App.User
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// ".../financial/tax-details/register/review": the last look, the representative's address and,
// for a company, its legal representative; then the registration.
PaymentWizardFrame {
    id: page
    required property var record
    step: 4
    showsButton: false
    readonly property alias controller: ctl
    RegisterReviewPaymentChurchDashboardPageController {
        id: ctl
        record: page.record
        Component.onCompleted: initState()
    }
    Component { id: addressPicker; SelectAddressUserPage {} }

    VText { width: parent.width; maxLines: 3; text: "Está tudo certo com as informações?"; font.pixelSize: VType.px(26); font.bold: true }
    CardEnvironment { width: parent.width; leftMargin: 0; rightMargin: 0 }
    BorderedBox {
        VText { width: parent.width; text: "Dados da igreja"; font.bold: true; font.pixelSize: VType.titleMedium }
        VText { width: parent.width; maxLines: 3; text: "Dados cadastrais necessários para receber pagamentos online." }
        LabelValue { label: ctl.churchRows.documentLabel; value: ctl.churchRows.document }
        LabelValue { label: "Endereço de e-mail"; value: ctl.churchRows.email }
        LabelValue { label: "Telefone da igreja"; value: ctl.churchRows.phone }
        Repeater { model: ctl.holderRows; LabelValue { required property var modelData; label: modelData.label; value: modelData.value } }
    }
    BorderedBox {
        VText { width: parent.width; text: "Conta bancária"; font.bold: true; font.pixelSize: VType.titleMedium }
        VText { width: parent.width; maxLines: 3; text: "Conta bancária que receberá os repasses dos pagamentos online." }
        Repeater { model: ctl.bankRows; LabelValue { required property var modelData; label: modelData.label; value: modelData.value } }
    }
    BorderedBox {
        visible: ctl.company
        VText { width: parent.width; text: "Sócio gerente"; font.bold: true; font.pixelSize: VType.titleMedium }
        VText { width: parent.width; maxLines: 4; text: "Prossiga apenas se você for um dos sócios-gerentes do CNPJ. Os dados a seguir referem-se ao sócio-gerente?" }
        Repeater { model: ctl.managerRows; LabelValue { required property var modelData; label: modelData.label; value: modelData.value } }
        VTextField {
            width: parent.width
            labelText: "Profissão"
            text: ctl.profession
            onChanged: (t) => ctl.profession = t
        }
        VMaskedField {
            width: parent.width
            kind: MaskedInput.Money
            labelText: "Renda mensal"
            hintText: "R$ 0,00"
            onCentsChanged: ctl.monthlyIncome = cents
        }
        RowLayout {
            width: parent.width
            VText { Layout.fillWidth: true; maxLines: 3; text: "Você se identifica como representante legal do CNPJ da igreja?" }
            Switch { checked: ctl.legalRepresentative; onToggled: ctl.legalRepresentative = checked }
        }
    }
    Rectangle {
        objectName: "addressTile"
        width: parent.width
        height: 72
        radius: 16
        color: Qt.alpha(Theme.primary, 0.08)
        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            VIcon { name: "EvaIcons.flagOutline"; color: Theme.primary }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VText { text: "Endereço do representante"; font.bold: true }
                VText { Layout.fillWidth: true; text: ctl.addressText !== "" ? ctl.addressText : "Selecione um endereço para continuar" }
            }
            VIcon { name: "EvaIcons.chevronRight"; color: Theme.onSurface }
        }
        TapTarget {
            keepsPress: true
            objectName: "addressKey"
            radius: 19
            onActivated: VModal.openModalPage(addressPicker, {}, function (picked) { ctl.chooseAddress(picked) })
        }
    }
    VText {
        width: parent.width; maxLines: 6
        textAlign: Text.AlignHCenter
        text: "Ao prosseguir, você confirma que todas as informações fornecidas estão corretas e que possui autorização para utilizar os dados da igreja. Caso haja alguma informação incorreta, não será possível habilitar os pagamentos online."
    }
    VButton {
        objectName: "submitPayments"
        width: parent.width
        label: "Começar receber pagamentos"
        enabled: !ctl.busy
        onClicked: ctl.submit()
    }
}
