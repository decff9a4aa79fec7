import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.ManagerApp
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Theme

// "/igreja/:churchId/manager/apps/:moduleId": one module of the store and its "Adicionar".
VScaffold {
    id: page
    objectName: "appDetailPage"
    required property var record

    AppDetailPageState { id: ctl; record: page.record }
    readonly property var module: ctl.module
    readonly property real blockWidth: Math.min(400, column.width)

    appBar: VAppBar {
        ToolButton {
            objectName: "helpButton"
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22 }
            onClicked: Router.push("/suporte/home")
        }
    }
    body: VScrollView {
        id: scroll
        padding: 0
        Item {
            width: parent.width
            height: column.implicitHeight + 24
            Column {
                id: column
                y: 24
                width: Math.min(720, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140; height: 140; radius: 32
                    color: Theme.secondaryContainer
                    VIcon { anchors.centerIn: parent; name: page.module.icon || "default"; size: 75; color: Theme.onSecondaryContainer }
                }
                Column {
                    width: parent.width
                    spacing: 2
                    VText { width: parent.width; maxLines: 2; textAlign: Text.AlignHCenter; font.bold: true; font.pixelSize: VType.px(22); text: page.module.title || "" }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant; text: "por Velmar" }
                }
                VButton {
                    objectName: "installButton"
                    visible: ctl.installable
                    enabled: !ctl.busy
                    width: page.blockWidth
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Adicionar"
                    onClicked: ctl.install()
                }
                Rectangle {
                    objectName: "availabilityBox"
                    visible: !ctl.installable
                    width: page.blockWidth
                    height: 48
                    radius: 12
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: ctl.badge.box === "green" ? Theme.greenColor : ctl.badge.box === "orange" ? "#ff9800" : Theme.error
                    VText {
                        anchors.centerIn: parent
                        font.bold: true
                        text: ctl.badge.label || ""
                        color: ctl.badge.labelColor === "black" ? "black" : "white"
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                VText { font.bold: true; font.pixelSize: VType.px(18); text: "Sobre este app" }
                VText { width: parent.width; maxLines: 6; text: page.module.slug || "" }
                Column {
                    width: parent.width
                    spacing: 15
                    visible: (page.module.keyPoints || []).length > 0
                    Repeater {
                        model: page.module.keyPoints || []
                        Row {
                            id: entry
                            required property var modelData
                            width: column.width
                            spacing: 8
                            VIcon { name: "EvaIcons.checkmark"; size: 20; color: Theme.primary }
                            VText { width: parent.width - 28; maxLines: 4; font.bold: true; text: entry.modelData }
                        }
                    }
                }
                VText { width: parent.width; maxLines: 60; text: page.module.overview || "" }
                Item { width: 1; height: 80 }
            }
        }
    }
}
