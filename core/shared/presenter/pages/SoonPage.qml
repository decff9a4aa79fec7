import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// A feature that is not available yet.
VScaffold {
    id: root
    appBar: VAppBar {}
    body: CenteredScroll {
        TintedPicture { width: 150; height: 150; anchors.horizontalCenter: parent.horizontalCenter
                        picture: "maintenance"; tint: Theme.onSurface }
        Item { width: 1; height: 24 }
        VText { width: parent.width; text: "Em breve"; textAlign: Text.AlignHCenter; color: Theme.onSurface
                font.pixelSize: VType.px(28); font.bold: true }
        Item { width: 1; height: 16 }
        VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; font.pixelSize: VType.bodyLarge
                text: "Esta funcionalidade pode não estar disponível para você no momento ou ainda está em desenvolvimento. Fique atento às atualizações do aplicativo!" }
        Item { width: 1; height: 36; visible: back.visible }
        VButton { id: back; objectName: "backButton"; visible: KitState.canGoBack; width: parent.width
                  fullWidth: true; label: "Voltar"; onClicked: Navigation.pop() }
    }
}
