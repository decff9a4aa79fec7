import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Routers

// The icon chooser: opened through the router (no close button) or in a sheet (close button),
// with the chosen name shown above.
Window {
    id: window
    visible: true
    title: "Velmar: ícones"
    property string chosen: "—"
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Component.onCompleted: {
        KitState.canGoBack = true
        Router.pushPage("about:blank")
    }
    Component { id: sheetChooser; ViewIconsListPage { implicitHeight: 520 } }

    Item {
        id: content
        anchors.fill: parent
        Column {
            id: bar
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            Flow {
                width: parent.width
                spacing: 8
                VButton {
                    label: "Escolher ícone"
                    onClicked: Router.pushPage("qrc:/Velmar/Presenter/Pages/ViewIconsListPage.qml", { showCloseButton: false })
                                   .then(r => window.chosen = typeof r === "string" ? r : "nada")
                }
                VButton {
                    label: "Escolher numa folha"
                    primary: false; outlined: true
                    onClicked: VModal.openBottomSheet(sheetChooser, { showCloseButton: true, inSheet: true },
                                                      r => window.chosen = typeof r === "string" ? r : "nada")
                }
            }
            Row {
                spacing: 8
                VText { text: "Escolhido: " + window.chosen; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                VIcon { name: window.chosen.indexOf(".") > 0 ? window.chosen : ""; size: 24; color: Theme.primary }
            }
        }
        Rectangle {
            anchors.top: bar.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            color: Theme.surfaceContainer
            ViewIconsListPage { anchors.fill: parent; anchors.margins: 8; showCloseButton: true; inSheet: true }
        }

        StackView { id: pushed; anchors.fill: parent; visible: depth > 0 }
        Connections {
            target: Router
            function onPushed(entry) { if (entry.routeless && Router.depth > 1) pushed.push(entry.pageUrl, entry.arguments) }
            function onPopped() { if (pushed.depth > 0) pushed.pop(null) }
        }
    }
    VFeedbackHost { blurSource: content }
}
