import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Segurança": the app lock, the e-mail verification and the password pages.
Item {
    id: page

    SecurityPageController {
        id: ctrl
        onEmailSent: verification.sent()
        onAuthFailed: (code) => {
            const dialog = ctrl.authErrorDialog(code)
            VModal.showVDialog(dialog.title, { description: dialog.description,
                               buttons: [{ label: "Fechar", value: true, primary: true }] })
        }
    }
    EmailVerification { id: verification; controller: ctrl }
    Component.onCompleted: ctrl.verificar()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HelpButton { visible: ctrl.signedIn }
        }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 12
                VText { text: "Segurança"; font.bold: true; font.pixelSize: VType.px(32) }
                VText { Layout.fillWidth: true
                        text: "Os principais ajustes e configurações da plataforma para que você possa gerenciar e usar da melhor maneira possível." }
                EmailNotice { visible: ctrl.signedIn && !ctrl.emailVerified; onSend: verification.open() }
                SettingsRow {
                    title: "Proteção do app"
                    line: "Solicitar senha de desbloqueio do aparelho para acessar o aplicativo."
                    onTapped: ctrl.requestLock(!ctrl.appLockEnabled)
                    trailing: Component {
                        // Shows the stored ctrl only; it moves after a successful authentication.
                        Switch {
                            checked: ctrl.appLockEnabled
                            onToggled: { const wanted = checked; checked = Qt.binding(function () { return ctrl.appLockEnabled }); ctrl.requestLock(wanted) }
                        }
                    }
                }
                SettingsRow {
                    visible: ctrl.signedIn
                    title: "Alterar senha de acesso"
                    line: "Utilizada para acessar sua conta."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: Navigation.push("/auth/user/redefine-password")
                }
                SettingsRow {
                    visible: ctrl.signedIn
                    title: "Esqueceu a senha?"
                    line: "Você receberá um e-mail com instruções para redefinir sua senha."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: ctrl.forgotPassword()
                }
                SettingsRow {
                    visible: ctrl.signedIn
                    divider: false
                    title: "Verificação de e-mail"
                    chip: ctrl.emailVerified ? "✓ Verificado" : "⚠ Pendente"
                    chipColors: ctrl.emailVerified ? { background: Theme.greenColorContainer, foreground: Theme.onGreenColorContainer }
                                                    : { background: Theme.alertColorContainer, foreground: Theme.onAlertColorContainer }
                    line: ctrl.emailVerified ? "Seu e-mail está verificado e seguro." : "Verifique seu e-mail para maior segurança da conta."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: verification.open()
                }
            }
        }
    }
}
