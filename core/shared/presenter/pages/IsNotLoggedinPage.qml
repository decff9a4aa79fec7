import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Containers

// In place of a page that needs a signed-in user.
VScaffold {
    appBar: VAppBar {}
    body: CenteredScroll {
        Rectangle { width: 96; height: 96; radius: 48; color: Theme.primary; anchors.horizontalCenter: parent.horizontalCenter
                    KitGlyph { anchors.centerIn: parent; size: 48; name: "EvaIcons.personOutline"; color: Theme.onPrimary } }
        Item { width: 1; height: 24 }
        VText { width: parent.width; text: "Você ainda não acessou sua conta."; textAlign: Text.AlignHCenter
                color: Theme.onSurface; font.pixelSize: VType.px(32); font.bold: true }
        Item { width: 1; height: 16 }
        VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; font.pixelSize: VType.bodyMedium
                text: "Ao fazer login ou se cadastrar, você poderá acessar suas anotações, favoritos, endereços e muito mais." }
        Item { width: 1; height: 36 }
        VButton { objectName: "accessButton"; width: parent.width; fullWidth: true; label: "Acessar"
                  onClicked: Navigation.push("/auth/user/onboarding") }
    }
}
