import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.App.User

// "Segurança": the app lock, the e-mail verification and the password pages.
Item {
    id: page
    property var params
    property var record
    property var query

    SecurityPageController {
        id: state
        onEmailSent: verification.sent()
        onAuthFailed: (code) => {
            const dialog = state.authErrorDialog(code)
            VModal.showVDialog(dialog.title, { description: dialog.description,
                               buttons: [{ label: "Fechar", value: true, primary: true }] })
        }
    }
    EmailVerification { id: verification; controller: state }
    Component.onCompleted: state.verificar()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            ToolButton { visible: state.signedIn; text: "?"; ToolTip.text: "Ajuda"; ToolTip.visible: hovered; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 12
                VText { text: "Segurança"; font.bold: true; font.pixelSize: VType.px(32) }
                VText { Layout.fillWidth: true; wrapMode: Text.Wrap
                        text: "Os principais ajustes e configurações da plataforma para que você possa gerenciar e usar da melhor maneira possível." }
                EmailNotice { visible: state.signedIn && !state.emailVerified; onSend: verification.open() }
                SettingsRow {
                    title: "Proteção do app"
                    line: "Solicitar senha de desbloqueio do aparelho para acessar o aplicativo."
                    onTapped: state.requestLock(!state.appLockEnabled)
                    trailing: Component {
                        // Shows the stored state only; it moves after a successful authentication.
                        Switch {
                            checked: state.appLockEnabled
                            onToggled: { const wanted = checked; checked = Qt.binding(function () { return state.appLockEnabled }); state.requestLock(wanted) }
                        }
                    }
                }
                SettingsRow {
                    visible: state.signedIn
                    title: "Alterar senha de acesso"
                    line: "Utilizada para acessar sua conta."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: Router.push("/auth/user/redefine-password")
                }
                SettingsRow {
                    visible: state.signedIn
                    title: "Esqueceu a senha?"
                    line: "Você receberá um e-mail com instruções para redefinir sua senha."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: state.forgotPassword()
                }
                SettingsRow {
                    visible: state.signedIn
                    divider: false
                    title: "Verificação de e-mail"
                    chip: state.emailVerified ? "✓ Verificado" : "⚠ Pendente"
                    chipColors: state.emailVerified ? { background: Theme.greenColorContainer, foreground: Theme.onGreenColorContainer }
                                                    : { background: Theme.alertColorContainer, foreground: Theme.onAlertColorContainer }
                    line: state.emailVerified ? "Seu e-mail está verificado e seguro." : "Verifique seu e-mail para maior segurança da conta."
                    trailing: Component { VText { text: "›"; font.pixelSize: 22 } }
                    onTapped: verification.open()
                }
            }
        }
    }
}
