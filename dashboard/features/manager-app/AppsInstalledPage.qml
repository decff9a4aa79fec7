import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.ManagerApp
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// "/igreja/:churchId/manager/apps/installed": what the open church installed; a row opens its
// settings.
VScaffold {
    id: page
    objectName: "appsInstalledPage"

    AppsInstalledPageState { id: ctl }
    Component.onCompleted: ctl.callApi()

    appBar: VAppBar {
        title: "Instalados"
        ToolButton {
            objectName: "helpSheet"
            contentItem: VIcon { name: "EvaIcons.bulbOutline"; size: 22 }
            onClicked: VModal.showHelperText("Veja todos os aplicativos que sua igreja instalou. Selecione um para editar ou remover se precisar.", "Aplicativos Instalados")
        }
        ToolButton {
            objectName: "supportButton"
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22 }
            onClicked: Router.push("/suporte/home")
        }
    }
    body: Item {
        CardLoadingPage {
            anchors.fill: parent
            anchors.margins: 20
            visible: !ctl.loaded
            theme: 2
        }
        Column {
            objectName: "installedEmpty"
            visible: ctl.loaded && ctl.list.model.count === 0
            width: Math.min(400, parent.width - 48)
            anchors.centerIn: parent
            spacing: 12
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 150
                fillMode: Image.PreserveAspectFit
                source: "image://picture/Velmar/Dashboard/ManagerApp/images/empty.svg"
            }
            VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true; font.pixelSize: VType.px(20); text: "Tô vazio" }
            VText {
                width: parent.width; maxLines: 5
                textAlign: Text.AlignHCenter
                text: "Você ainda não adicionou nenhum aplicativo. Vamos explorar a loja de aplicativos para encontrar e começar instalar novas funcionalidades?"
            }
            VButton { objectName: "seeSuggestions"; width: parent.width; label: "Ver sugestões"; onClicked: Router.pop() }
        }
        VScrollView {
            id: scroll
            anchors.fill: parent
            padding: 0
            visible: ctl.loaded && ctl.list.model.count > 0
            Item {
                width: parent.width
                height: column.implicitHeight + 48
                Column {
                    id: column
                    y: 24
                    width: Math.min(720, scroll.width - 48)
                    x: (parent.width - width) / 2
                    spacing: 12
                    Rectangle {
                        width: parent.width
                        height: note.implicitHeight + 24
                        radius: 16
                        color: Theme.primaryContainer
                        VText {
                            id: note
                            x: 12; y: 12
                            width: parent.width - 24; maxLines: 5
                            color: Theme.onPrimaryContainer
                            text: "Você pode desinstalar uma funcionalidade específica ou modificar como ela será exibida para os membros no aplicativo/site da igreja, incluindo o nome que será mostrado para eles."
                        }
                    }
                    Repeater {
                        model: ctl.list.model
                        delegate: Rectangle {
                            id: row
                            required property var record
                            required property int index
                            objectName: "installedRow"
                            width: column.width
                            height: 70 + 16
                            radius: 16
                            color: tap.pressed || hover.hovered ? Theme.surfaceContainerHigh : "transparent"
                            Rectangle {
                                id: tile
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 70; height: 70; radius: 16
                                color: Theme.secondaryContainer
                                VIcon { anchors.centerIn: parent; name: row.record.icon || "default"; size: 34; color: Theme.onSecondaryContainer }
                            }
                            Column {
                                anchors.left: tile.right
                                anchors.leftMargin: 12
                                anchors.right: chevron.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                VText { width: parent.width; maxLines: 1; font.bold: true; text: row.record.title }
                                VText { width: parent.width; maxLines: 2; color: Theme.onSurfaceVariant; text: row.record.description }
                            }
                            VIcon {
                                id: chevron
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                name: "EvaIcons.chevronRightOutline"; size: 22
                            }
                            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
                            TapTarget { id: tap; radius: parent.radius + 3; onActivated: ctl.openRow(row.index, row.record.id) }
                        }
                    }
                }
            }
        }
    }
}
