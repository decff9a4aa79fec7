import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/redefine-password": the signed-in member changes the password.
VScaffold {
    id: page

    RedefinePasswordPageController { id: ctl }

    appBar: VAppBar {
        MouseArea {
            width: 48; height: 48
            cursorShape: Qt.PointingHandCursor
            onClicked: Navigation.push("/suporte/home")
            KeyTapTarget { radius: 27; onActivated: Navigation.push("/suporte/home") }
            AuthIcon { anchors.centerIn: parent; name: "EvaIcons.questionMarkCircleOutline" }
        }
    }
    body: AuthColumn {
        inset: 25
        VText { width: parent.width; text: "Alterar senha"; font.pixelSize: VType.px(32); font.bold: true }
        Gap { size: 24 }
        VTextField {
            width: parent.width
            labelText: "Digite a senha atual"
            helperText: "A senha que você usa atualmente para acessar sua conta"
            errorText: ctl.currentError
            obscureText: true
            onChanged: (t) => ctl.currentPassword = t
            onFieldSubmitted: ctl.changePassword()
        }
        Gap { size: 24 }
        VTextField {
            width: parent.width
            labelText: "Digite sua nova senha"
            helperText: "Nova senha deve ter no mínimo 8 caracteres"
            errorText: ctl.newError
            obscureText: true
            onChanged: (t) => ctl.newPassword = t
            onFieldSubmitted: ctl.changePassword()
        }
        Gap { size: 24 }
        VTextField {
            width: parent.width
            labelText: "Confirme sua nova senha"
            errorText: ctl.confirmationError
            obscureText: true
            onChanged: (t) => ctl.confirmation = t
            onFieldSubmitted: ctl.changePassword()
        }
    }
    bottomBar: VBottomAppBar {
        padding: 24
        VButton { width: parent ? parent.width : implicitWidth; label: "Alterar senha"; onClicked: ctl.changePassword() }
    }
}
