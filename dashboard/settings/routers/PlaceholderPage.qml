import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Dashboard.Routers

// The page of every route whose own page is not built yet: it names the route and offers a
// way back.
Page {
    id: page

    required property var params
    required property var record
    required property var query
    property string routeName
    property string pageName

    background: Rectangle { color: Theme.surface }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: "Página em construção"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 24 * Theme.fontScale
            font.bold: true
            color: Theme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: "Esta página ainda não está disponível nesta versão do aplicativo."
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 16 * Theme.fontScale
            color: Theme.onSurfaceVariant
        }
        Label {
            objectName: "routeName"
            Layout.fillWidth: true
            text: "Rota: " + page.routeName
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 14 * Theme.fontScale
            font.family: "monospace"
            color: Theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            visible: page.pageName.length > 0
            text: "Página: " + page.pageName
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 14 * Theme.fontScale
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
    }
}
