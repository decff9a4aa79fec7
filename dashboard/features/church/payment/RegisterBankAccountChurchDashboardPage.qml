import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// ".../financial/tax-details/register/bank": the account that receives the transfers.
PaymentWizardFrame {
    id: page
    required property var record
    step: 4
    helpButton: false
    buttonLabel: "Revisar"
    readonly property alias controller: ctl
    RegisterBankAccountChurchDashboardPageController { id: ctl; record: page.record }
    onPressed: ctl.onPressed()

    VText { width: parent.width; text: "Dados da conta bancária"; font.pixelSize: VType.px(26); font.bold: true }
    VText { width: parent.width; maxLines: 4; text: "As informações inseridas seram usadas para realizar os repasses dos pagamentos online." }
    BorderedBox {
        VText { width: parent.width; maxLines: 3; text: ctl.documentNotice }
    }
    Rectangle {
        objectName: "bankSelector"
        width: parent.width
        height: 72
        radius: 16
        color: Qt.alpha(Theme.primary, 0.08)
        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            VIcon { name: "Icons.account_balance_outlined"; color: Theme.primary }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VText { visible: ctl.bank === ""; text: "Selecione o banco"; font.bold: true }
                VText { visible: ctl.bank !== "" && ctl.bankName !== ""; Layout.fillWidth: true; text: ctl.bankName; font.bold: true }
                VText { visible: ctl.bank !== ""; text: ctl.bank }
            }
            VIcon { name: "EvaIcons.chevronRight"; color: Theme.onSurface }
        }
        TapTarget { keepsPress: true; objectName: "bankKey"; radius: 19; onActivated: ctl.chooseBank() }
    }
    VDropdown {
        width: parent.width
        labelText: "Tipo de conta"
        items: ctl.accountTypes
        value: ctl.accountType
        onChanged: (v) => ctl.accountType = v
    }
    // The fields drop what is not a digit themselves, so the caret stays where the person types.
    // Enter in the agency and the account moves on to the next field; in the check digit, last,
    // it reviews as "Revisar" does.
    VTextField {
        objectName: "agencyField"
        width: parent.width
        labelText: "Agência"
        inputMethodHints: Qt.ImhDigitsOnly
        mask: "####"
        maxLength: 4
        text: ctl.agency; errorText: ctl.errors.agency || ""
        onChanged: (t) => ctl.edit("agency", t)
        onFieldSubmitted: accountField.input.forceActiveFocus(Qt.TabFocusReason)
    }
    Row {
        width: parent.width
        spacing: 12
        VTextField {
            id: accountField
            objectName: "accountField"
            width: (parent.width - 12) * 0.7
            labelText: "Conta"
            inputMethodHints: Qt.ImhDigitsOnly
            mask: "#############"
            maxLength: 13
            text: ctl.account; errorText: ctl.errors.account || ""
            onChanged: (t) => ctl.edit("account", t)
            onFieldSubmitted: digitField.input.forceActiveFocus(Qt.TabFocusReason)
        }
        VTextField {
            id: digitField
            objectName: "digitField"
            width: (parent.width - 12) * 0.3
            labelText: "DV"
            inputMethodHints: Qt.ImhDigitsOnly
            mask: "##"
            maxLength: 2
            text: ctl.digit; errorText: ctl.errors.digit || ""
            onChanged: (t) => ctl.edit("digit", t)
            onFieldSubmitted: page.pressed()
        }
    }
}
