import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Support

// "Como podemos ajudar, <nome>?": opens the search.
Rectangle {
    id: root
    property string prompt
    objectName: "supportSearchBox"
    implicitHeight: 52
    radius: 45
    color: Theme.surface
    Row {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        MaterialGlyph { name: "search"; color: Theme.onSurfaceVariant }
        VText { width: root.width - 76; text: root.prompt; maxLines: 1; color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyLarge; anchors.verticalCenter: parent.verticalCenter }
    }
    TapTarget { keepsPress: true; radius: 48; onActivated: Navigation.push("/suporte/search") }
}
