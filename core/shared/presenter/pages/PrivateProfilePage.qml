import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// Shown in place of a profile that may not be viewed.
VScaffold {
    appBar: VAppBar { title: "Perfil indisponível" }
    body: CenteredScroll {
        VText { width: parent.width; text: "Privado"; textAlign: Text.AlignHCenter; color: Theme.onSurface
                font.pixelSize: VType.px(28); font.bold: true }
        Item { width: 1; height: 24 }
        VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; font.pixelSize: VType.bodyLarge
                text: "Este perfil pode estar privado, por isso não é possível visualizar o conteúdo." }
        Item { width: 1; height: 36; visible: back.visible }
        VButton { id: back; objectName: "backButton"; visible: KitState.canGoBack; width: parent.width
                  fullWidth: true; primary: false; label: "Voltar"; onClicked: Navigation.pop() }
    }
}
