import QtQuick
import QtQuick.Controls.Material
import Velmar.Theme

// The root of the application view: it fills the window's content.
Item {
    id: root
    anchors.fill: parent
    Material.theme: Material.Light

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Label {
        anchors.centerIn: parent
        text: "Velmar"
        font.pixelSize: 32 * Theme.fontScale
        color: Theme.primary
    }
}
