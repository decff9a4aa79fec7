import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// What a location that matches no route shows: one way out, back when there is a page to go
// back to, otherwise to the start.
VScaffold {
    id: page


    // Asked at every drawing; a router that cannot answer counts as "no".
    readonly property bool canGoBack: Navigation.canPop

    appBar: VAppBar {}
    body: Item {
        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560)
            spacing: 24

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                source: "image://picture/Velmar/Commons/Errors/Page/3d_link.svg"
                sourceSize.width: 120
                fillMode: Image.PreserveAspectFit
            }
            VText {
                Layout.fillWidth: true
                objectName: "notFoundTitle"
                text: "Ops... Página não encontrada"
                textAlign: Text.AlignHCenter
                font.pixelSize: 28 * Theme.fontScale
                font.weight: 700
                color: Theme.onSurface
            }
            VText {
                Layout.fillWidth: true
                text: "Não encontramos a página solicitada. Se preferir, você também pode verificar se há atualizações pendentes do aplicativo."
                textAlign: Text.AlignHCenter
                font.pixelSize: 16 * Theme.fontScale
                color: Theme.onSurfaceVariant
            }
            VButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                label: page.canGoBack ? "Voltar" : "Ir para início"
                text: label
                onClicked: page.canGoBack ? Navigation.pop() : Navigation.go("/")
            }
        }
    }
}
