import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.Church.Home
import Velmar.Dashboard.Headers
import Velmar.Dashboard.ManagerApp
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// "/igreja/:churchId/manager/apps": the module store of the open church.
VScaffold {
    id: page
    objectName: "managerAppsHomePage"

    ManagerAppsHomePageState {
        id: ctl
        onInstalled: (title) => {
            confetti.play()
            VModal.openBottomSheet(installedSheet, { title: title })
        }
    }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: { ctl.initState(); search.forceActiveFocus() }

    // Leaving always rebuilds the church home, so what was installed shows there.
    function backRequested() { ctl.leave(); return false }

    Component {
        id: installedSheet
        Item {
            id: sheet
            property string title
            signal closeRequested()
            implicitWidth: 480
            implicitHeight: sheetColumn.implicitHeight + 48
            Column {
                id: sheetColumn
                x: 24; y: 16
                width: parent.width - 48
                spacing: 12
                ToolButton {
                    objectName: "closeInstalledSheet"
                    contentItem: VIcon { name: "close"; size: 20 }
                    onClicked: sheet.closeRequested()
                }
                VText { width: parent.width; maxLines: 3; font.bold: true; text: "Você instalou o aplicativo \"" + sheet.title + "\" com sucesso." }
                VText { width: parent.width; text: "O que você gostaria de fazer agora?" }
                VButton {
                    objectName: "viewInstalledApp"
                    width: parent.width
                    label: "Visualizar aplicativo"
                    onClicked: { sheet.closeRequested(); ctl.viewInstalled() }
                }
                VButton {
                    width: parent.width
                    label: "Adicionar outros"
                    primary: false; outlined: true
                    onClicked: sheet.closeRequested()
                }
            }
        }
    }

    appBar: VAppBar {
        title: "Aplicativos"
        leading: Component {
            ToolButton {
                objectName: "closeStore"
                contentItem: VIcon { name: "close"; size: 22 }
                onClicked: ctl.leave()
            }
        }
        ToolButton {
            objectName: "pinStore"
            ToolTip.visible: hovered
            ToolTip.text: "Fixar no início"
            contentItem: VIcon { name: ctl.pinned ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 22 }
            onClicked: ctl.toggleFavorite()
        }
        ToolButton {
            objectName: "installedApps"
            ToolTip.visible: hovered
            ToolTip.text: "Visualizar aplicativos instalados"
            contentItem: VIcon { name: "EvaIcons.cloudDownloadOutline"; size: 22 }
            onClicked: Router.push(ctl.installedLocation)
        }
    }
    header: ChurchHeaderSlot {
        active: shell.showsHeader(KitState.windowWidth, shell.embedded)
    }

    body: Item {
        CardLoadingPage {
            objectName: "storeLoading"
            anchors.fill: parent
            anchors.margins: 20
            visible: !ctl.loaded
            theme: 2
        }
        VScrollView {
            id: scroll
            anchors.fill: parent
            padding: 0
            visible: ctl.loaded
            Item {
                width: parent.width
                height: column.implicitHeight + 48
                Column {
                    id: column
                    y: 24
                    x: 20
                    width: scroll.width - 40
                    spacing: 16
                    Column {
                        width: Math.min(400, parent.width)
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        VText {
                            width: parent.width; maxLines: 3
                            textAlign: Text.AlignHCenter
                            font.bold: true; font.pixelSize: VType.px(22)
                            text: "Escolha soluções profissionais para potencializar sua Igreja"
                        }
                        VTextField {
                            id: search
                            objectName: "storeSearch"
                            width: parent.width
                            hintText: "Buscar por aplicativos..."
                            radius: 80
                            text: ctl.searchText
                            onTextChanged: ctl.searchText = text
                            suffixIcon: Component {
                                ToolButton {
                                    objectName: "clearSearch"
                                    contentItem: VIcon { name: "close"; size: 18 }
                                    onClicked: ctl.clearSearch()
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 44 }
                    QzGrid {
                        objectName: "storeGrid"
                        width: parent.width
                        visible: ctl.model.count > 0
                        breakpoints: [500, 1250, 1600, 2000]
                        horizontalSpacing: 16
                        verticalSpacing: 16
                        Repeater {
                            model: ctl.model
                            delegate: ModuleCard {
                                required property var record
                                required property int index
                                module: record
                                dotColor: ctl.dotColor(record.availability)
                                onTapped: ctl.openModule(index, record.id)
                            }
                        }
                    }
                    Item { width: 1; height: 36 }
                }
            }
        }
        ConfettiLayer {
            id: confetti
            anchors.fill: parent
        }
    }
}
