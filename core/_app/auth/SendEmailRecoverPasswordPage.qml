import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/check-email": the recovery e-mail is on its way.
VScaffold {

    appBar: VAppBar {}
    body: AuthColumn {
        Rectangle {
            width: 140; height: 140; radius: 28
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.secondaryContainer
            AuthIcon { anchors.centerIn: parent; name: "EvaIcons.emailOutline"; size: 72; color: Theme.onSecondaryContainer }
        }
        Gap {}
        VText { width: parent.width; maxLines: 3; text: "E-mail de recuperação enviado!"; font.pixelSize: VType.px(28); font.bold: true }
        Gap {}
        VText {
            width: parent.width
            maxLines: 6
            text: "Verifique sua caixa de entrada para acessar o link e redefinir sua senha com facilidade."
            font.pixelSize: VType.bodyLarge
        }
        Gap {}
        VButton { width: parent.width; label: "Voltar"; onClicked: Navigation.pop() }
        Gap { size: 56 }
    }
}
