import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/complete-account": the account exists but its registration is not finished.
VScaffold {

    appBar: VAppBar {}
    body: AuthColumn {
        Rectangle {
            width: 100; height: 100; radius: 50
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.primaryContainer
            AuthIcon { anchors.centerIn: parent; name: "EvaIcons.emailOutline"; size: 30; color: Theme.onPrimaryContainer }
        }
        Gap {}
        VText { width: parent.width; text: "E-mail enviado!"; font.pixelSize: VType.px(28); font.bold: true }
        Gap {}
        VText {
            width: parent.width
            maxLines: 6
            text: "Confira o e-mail que você cadastrou para finalizar seu registro e começar a usar sua conta com facilidade."
            font.pixelSize: VType.bodyMedium
        }
        Gap {}
        VButton { width: parent.width; label: "Voltar"; onClicked: Navigation.pop() }
        Gap { size: 56 }
    }
}
