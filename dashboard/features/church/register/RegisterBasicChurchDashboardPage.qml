import QtQuick
import Velmar.Dashboard.Church.Register
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Theme

// "/auth/church/basic": the church's name, e-mail and phone.
RegisterChurchStepFrame {
    id: page
    required property var record
    step: 2
    note: "É necessário informar todos os campos para prosseguir."

    RegisterBasicChurchDashboardPageController {
        id: ctl
        record: page.record
        Component.onCompleted: {
            initState()
            phoneField.setPhone(initialPhone)
        }
    }
    onPressed: ctl.onPressed()

    VText { width: parent.width; text: "Complete com as informações da igreja"; font.pixelSize: VType.px(26); font.bold: true }
    VTextField {
        objectName: "nameField"
        width: parent.width
        labelText: "Nome completo da igreja"
        helperText: "O nome deve ter pelo menos duas palavras, utilizando apenas caracteres válidos. No mínimo 6 caracteres no total."
        capitalization: Font.MixedCase
        errorText: ctl.nameError
        text: ctl.name
        onChanged: (t) => ctl.name = t
        onFieldSubmitted: page.submit()
    }
    VTextField {
        objectName: "emailField"
        width: parent.width
        labelText: "E-mail da igreja"
        helperText: "Você pode usar letras, números e ._-@"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        errorText: ctl.emailError
        text: ctl.email
        onChanged: (t) => ctl.email = t
        onFieldSubmitted: page.submit()
    }
    VPhoneField {
        id: phoneField
        objectName: "phoneField"
        width: parent.width
        labelText: "Telefone da igreja"
        hintText: "(00) 0000 0000"
        errorText: ctl.phoneError
        onPhoneChanged: (international, valid) => {
            ctl.phone = international
            ctl.phoneValid = valid
        }
        onFieldSubmitted: page.submit()
    }
}
