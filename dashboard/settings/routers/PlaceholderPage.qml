import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers

// The page of every route whose own page is not built yet: the kit's bar with its back
// action, a short notice, and a way to the start when there is nothing to go back to.
VScaffold {
    id: page

    // Which route and page this stands for; kept for the router and its tests, never shown.
    property string routeName
    property string pageName

    backgroundColor: Theme.surface
    appBar: VAppBar {}
    body: Item {
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 520)
            spacing: 16

            VText {
                objectName: "placeholderTitle"
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Página em construção"
                font.pixelSize: VType.px(24)
                font.bold: true
                color: Theme.onSurface
            }
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Esta página ainda não está disponível nesta versão do aplicativo."
                font.pixelSize: VType.bodyLarge
                color: Theme.onSurfaceVariant
            }
            VButton {
                objectName: "homeButton"
                visible: !Router.canPop
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Ir para início"
                onClicked: Router.go("/")
            }
        }
    }
}
