import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Shell

// A church module's home shell with its list and reports entries (side menu on wide windows,
// bottom bar on narrow ones, church header above).
Window {
    id: window
    visible: true
    title: "Velmar: módulo"
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Component {
        id: samplePage
        Rectangle {
            id: sample
            property string heading
            color: Theme.surface
            Column {
                x: 20; y: 20
                width: parent.width - 40
                spacing: 12
                VText { text: sample.heading; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                Repeater {
                    model: 4
                    Rectangle { required property int index; width: parent.width; height: 64; radius: 12; color: Theme.secondaryContainer
                        VText { anchors.centerIn: parent; text: sample.heading + " " + (parent.index + 1); color: Theme.onSecondaryContainer } }
                }
            }
        }
    }
    Component { id: listPage; Loader { sourceComponent: samplePage; onLoaded: item.heading = "Atendimentos" } } // qmllint disable unqualified
    Component { id: reportsPage; Loader { sourceComponent: samplePage; onLoaded: item.heading = "Relatórios" } } // qmllint disable unqualified

    Item {
        id: content
        anchors.fill: parent
        ModuleHomeShell {
            anchors.fill: parent
            destinations: [
                MenuItemDestination { label: "Atendimentos"; icon: "EvaIcons.personDoneOutline"; widget: listPage },
                MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.pieChartOutline"; widget: reportsPage }
            ]
        }
    }
    VFeedbackHost { blurSource: content }
}
