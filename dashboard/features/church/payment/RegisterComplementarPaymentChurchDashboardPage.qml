import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// ".../financial/tax-details/register/complementar": the holder's data, by the record's type.
PaymentWizardFrame {
    id: page
    required property var record
    step: 3
    readonly property alias controller: ctl
    readonly property bool individual: ctl.type === "individual"
    RegisterComplementarPaymentChurchDashboardPageController {
        id: ctl
        record: page.record
        Component.onCompleted: initState()
    }
    Connections {
        target: ctl
        // The prefilled birth date reaches the field once.
        function onFormChanged() { if (birthdateField.text === "" && ctl.birthdate !== "") birthdateField.setTyped(ctl.birthdate) }
    }
    onPressed: ctl.onPressed()
    // Enter in a field moves on, as "Continuar" does.

    VText { width: parent.width; text: "Informações adicionais"; font.pixelSize: VType.px(26); font.bold: true }
    VText { width: parent.width; maxLines: 4; text: "Todos os campos são obrigatórios para atender às normas e regulações do BACEN e das bandeiras dos cartões." }
    BorderedBox {
        VText { width: parent.width; maxLines: 3; text: "Em conformidade com a Circular Nº 3.978/20 do Banco Central do Brasil." }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
    VText {
        width: parent.width; maxLines: 3; font.bold: true
        text: page.individual ? "Preencha todos os campos com os seus dados pessoais (Pessoa Física)."
                              : "Preencha todos os campos com os dados da Igreja (Pessoa Jurídica)."
    }

    VTextField {
        visible: page.individual; width: parent.width
        labelText: "Nome completo (Igual ao CPF)"
        text: ctl.name; errorText: ctl.errors.name || ""
        onChanged: (t) => ctl.name = t
        onFieldSubmitted: page.pressed()
    }
    VDateField {
        id: birthdateField
        visible: page.individual; width: parent.width
        objectName: "birthdateField"
        labelText: "Data de Nascimento (Igual ao CPF)"
        hintText: "DD/MM/AAAA"
        errorText: ctl.errors.birthdate || ""
        onChanged: (t) => ctl.birthdate = t
        Component.onCompleted: setTyped(ctl.birthdate)
    }
    VTextField {
        visible: page.individual; width: parent.width
        labelText: "Profissão"
        text: ctl.profession; errorText: ctl.errors.profession || ""
        onChanged: (t) => ctl.profession = t
        onFieldSubmitted: page.pressed()
    }
    VMaskedField {
        visible: page.individual; width: parent.width
        kind: MaskedInput.Money
        labelText: "Sua renda mensal (Você)"
        hintText: "R$ 0,00"
        errorText: ctl.errors.monthlyIncome || ""
        onCentsChanged: ctl.monthlyIncome = cents
        onFieldSubmitted: page.pressed()
    }

    VTextField {
        visible: !page.individual; width: parent.width
        labelText: "Razão Social da Igreja (Igual ao CNPJ)"
        text: ctl.legalName; errorText: ctl.errors.legalName || ""
        onChanged: (t) => ctl.legalName = t
        onFieldSubmitted: page.pressed()
    }
    VTextField {
        visible: !page.individual; width: parent.width
        labelText: "Nome Fantasia da Igreja (Igual ao CNPJ)"
        helperText: "Caso não possua, utilize o mesmo da razão social."
        text: ctl.tradeName; errorText: ctl.errors.tradeName || ""
        onChanged: (t) => ctl.tradeName = t
        onFieldSubmitted: page.pressed()
    }
    VMaskedField {
        visible: !page.individual; width: parent.width
        kind: MaskedInput.Money
        labelText: "Renda Anual da Igreja"
        hintText: "R$ 0,00"
        errorText: ctl.errors.annualRevenue || ""
        onCentsChanged: ctl.annualRevenue = cents
        onFieldSubmitted: page.pressed()
    }
}
