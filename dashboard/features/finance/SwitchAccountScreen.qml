import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Finance

// "Selecionar conta": the church's first accounts; choosing one opens its page in place of the
// page under the sheet.
Item {
    id: screen
    objectName: "switchAccountScreen"
    implicitHeight: Window.window ? Window.window.height / 2 : 400
    signal closeRequested()

    SwitchAccountScreenState {
        id: switcher
        onCloseRequested: screen.closeRequested()
        onSuspendRequested: (on) => VModal.suspendTop(on)
    }
    Component.onCompleted: switcher.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Selecionar conta"
            leading: Component {
                ToolButton {
                    objectName: "closeSwitcher"
                    contentItem: VIcon { name: "EvaIcons.arrowIosDownward"; size: 22; color: Theme.onSurface }
                    onClicked: screen.closeRequested()
                }
            }
        }
        body: Item {
            CardLoadingPage { anchors.fill: parent; theme: 2; visible: !switcher.loaded }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: switcher.loaded
                Column {
                    width: parent.width
                    Repeater {
                        model: switcher.accounts
                        Rectangle {
                            id: entry
                            required property var modelData
                            required property int index
                            objectName: "switchAccount_" + index
                            width: scroll.width
                            height: 72
                            color: rowTap.pressed ? Qt.alpha(Theme.onSurface, 0.08) : "transparent"
                            Row {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 16
                                AccountAvatar {
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: entry.modelData.hasLogo ? 40 : 48
                                    account: entry.modelData
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    VText { text: entry.modelData.nickname; color: Theme.onSurface }
                                    VText { text: entry.modelData.balanceText; font.bold: true; color: Theme.onSurface }
                                }
                            }
                            VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                                    name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.onSurfaceVariant }
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outlineVariant }
                            TapTarget { id: rowTap; onActivated: switcher.chooseAccount(entry.index) }
                        }
                    }
                    Item {
                        width: scroll.width
                        height: 48
                        VText { x: 16; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
                                text: "Adicionar contas"; font.bold: true; color: Theme.onSurface }
                    }
                    Rectangle {
                        objectName: "newAccountRow"
                        width: scroll.width
                        height: 72
                        color: newTap.pressed ? Qt.alpha(Theme.onSurface, 0.08) : "transparent"
                        Row {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 16
                            Rectangle {
                                width: 48; height: 48; radius: 24; color: Theme.primaryContainer
                                VIcon { anchors.centerIn: parent; name: "EvaIcons.plus"; size: 22; color: Theme.onPrimaryContainer }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                VText { text: "Nova Conta"; color: Theme.onSurface }
                                VText { text: "Adicionar conta"; font.bold: true; color: Theme.onSurface }
                            }
                        }
                        TapTarget { id: newTap; onActivated: switcher.createAccount() }
                    }
                    Item { width: 1; height: 24 }
                }
            }
        }
    }
}
