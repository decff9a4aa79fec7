pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers

// A page with no route: it answers with the colour chosen.
Rectangle {
    id: page
    required property string question
    color: Theme.surface
    Column {
        anchors.centerIn: parent
        spacing: 12
        VText { text: page.question; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
        Repeater {
            model: ["Azul", "Verde", "Âmbar"]
            VButton { required property string modelData; label: modelData; onClicked: Router.popWithResult(modelData) }
        }
        VButton { label: "Voltar"; primary: false; onClicked: Router.pop() }
    }
}
