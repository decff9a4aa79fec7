import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Dashboard.Routers

// What a location that matches no route shows.
Page {
    id: page

    required property var params
    required property var record
    required property var query

    background: Rectangle { color: Theme.surface }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 24

        Item { Layout.fillHeight: true }
        Label {
            Layout.fillWidth: true
            text: "Ops... Página não encontrada"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 28 * Theme.fontScale
            font.weight: Font.Bold
            color: Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: "Não encontramos a página solicitada. Se preferir, você também pode verificar se há atualizações pendentes do aplicativo."
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16 * Theme.fontScale
            color: Theme.onSurfaceVariant
        }
        Button {
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            text: Router.canPop ? "Voltar" : "Ir para início"
            highlighted: true
            Material.accent: Theme.primary
            onClicked: Router.canPop ? Router.pop() : Router.go("/")
        }
        Item { Layout.fillHeight: true }
    }
}
