import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/login": the password of an account the e-mail check found complete.
VScaffold {
    id: page
    required property var record
    required property var query

    LoginPageController {
        id: ctl
        record: page.record
        query: page.query
    }

    appBar: VAppBar {}
    body: AuthColumn {
        Rectangle {
            width: 90; height: 90; radius: 45
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.primaryContainer
            VText {
                anchors.centerIn: parent
                text: ctl.avatar
                font.pixelSize: VType.px(30); font.bold: true
                color: Theme.onPrimaryContainer
            }
        }
        Gap {}
        VText {
            width: parent.width
            text: ctl.greeting
            textAlign: Text.AlignHCenter
            font.pixelSize: VType.px(28); font.bold: true
        }
        Gap {}
        VTextField {
            width: parent.width
            labelText: "Digite sua senha"
            helperText: "Essa senha é de 8 ou mais caracteres"
            errorText: ctl.error
            obscureText: ctl.obscure
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            autofocus: true
            onChanged: (t) => ctl.password = t
            onFieldSubmitted: ctl.login()
            suffixIcon: Component {
                FieldIconButton { icon: "EvaIcons.eyeOffOutline"; onActivated: ctl.toggleObscure() }
            }
        }
        Gap {}
        VButton { width: parent.width; label: "Acessar"; onClicked: ctl.login() }
        Gap { size: 12 }
        VButton { width: parent.width; label: "Esqueci minha senha"; primary: false; secondary: true; onClicked: ctl.forgotPassword() }
    }
}
