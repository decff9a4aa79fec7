import QtQuick
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Dashboard.Routers

// The root of the application view: the routed pages fill the window's content.
Item {
    id: root
    anchors.fill: parent
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary
    Material.primary: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    RouterView {
        anchors.fill: parent
    }
}
