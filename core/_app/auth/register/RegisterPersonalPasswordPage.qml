import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/register/password": step 4, the account's password.
RegisterStepPage {
    id: page
    required property var query
    step: 4
    buttonLabel: "Confirmar dados"

    RegisterPasswordPageController {
        id: ctl
        query: page.query
        Component.onCompleted: initState()
    }
    onPressed: ctl.next()

    VText { width: parent.width; text: "Informações de acesso"; font.pixelSize: VType.px(28); font.bold: true }
    Gap { size: 12 }
    VText { width: parent.width; maxLines: 4; text: "Você precisa definir uma senha de no mínimo 8 caracteres para acessar sua conta." }
    Gap { size: 20 }
    VTextField {
        width: parent.width
        labelText: "Senha"
        helperText: "Essa senha é de 8 ou mais caracteres"
        errorText: ctl.passwordError
        obscureText: ctl.obscurePassword
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        text: ctl.password
        onChanged: (t) => ctl.password = t
        suffixIcon: Component {
            FieldIconButton { icon: "EvaIcons.eyeOffOutline"; onActivated: ctl.obscurePassword = !ctl.obscurePassword }
        }
    }
    Gap { size: 20 }
    VTextField {
        width: parent.width
        labelText: "Confirmar Senha"
        helperText: "Repita a senha para confirmação"
        errorText: ctl.confirmationError
        obscureText: ctl.obscureConfirmation
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        text: ctl.confirmation
        onChanged: (t) => ctl.confirmation = t
        onFieldSubmitted: ctl.next()
        suffixIcon: Component {
            FieldIconButton { icon: "EvaIcons.eyeOffOutline"; onActivated: ctl.obscureConfirmation = !ctl.obscureConfirmation }
        }
    }
}
