import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// "Selecione um ícone": a bank's logo or a generic icon; a tile closes with its resource.
Item {
    id: screen
    objectName: "selectResourceScreen"
    implicitHeight: 640

    SelectResourceScreenState {
        id: picker
        onCloseRequested: VModal.closeTop(undefined)
    }
    Component.onCompleted: picker.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Selecione um ícone"
            leading: Component {
                VToolButton {
                    objectName: "closeResources"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 22; color: Theme.onSurface }
                    onClicked: VModal.closeTop(undefined)
                }
            }
        }
        body: Item {
            CardLoadingPage { anchors.fill: parent; theme: 2; visible: !picker.loaded }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: picker.loaded
                Column {
                    width: parent.width
                    padding: 16
                    spacing: 16
                    SegmentToggle {
                        objectName: "resourceSegments"
                        anchors.horizontalCenter: parent.horizontalCenter
                        labels: ["Instituições Financeiras", "Ícones genéricos"]
                        selectedIndex: picker.segment === "bank" ? 0 : 1
                        onSegmentPressed: (index) => picker.segment = index === 0 ? "bank" : "icons"
                    }
                    QzGrid {
                        width: parent.width - 32
                        breakpoints: picker.segment === "bank" ? [180, 300, 360, 440, 600, 700, 800, 900, 1000, 1100, 1200]
                                                               : [180, 300, 360, 440, 600, 700, 800, 900]
                        horizontalSpacing: picker.segment === "bank" ? 24 : 10
                        verticalSpacing: picker.segment === "bank" ? 24 : 10
                        Repeater {
                            model: picker.tiles
                            Column {
                                id: entry
                                required property var modelData
                                required property int index
                                objectName: "resource_" + index
                                spacing: 6
                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 80
                                    height: 80
                                    radius: 40
                                    color: "transparent"
                                    border.width: 3
                                    border.color: Theme.outline
                                    KeyTapTarget { radius: 43; onActivated: VModal.closeTop(picker.resourceAt(entry.index)) }
                                    AccountAvatar {
                                        anchors.centerIn: parent
                                        size: entry.modelData.isLogo ? 74 : 60
                                        account: ({ resource: entry.modelData.logo, hasLogo: modelData.isLogo, hasColor: false })
                                    }
                                }
                                VText { width: 100; anchors.horizontalCenter: parent.horizontalCenter
                                        textAlign: Text.AlignHCenter; text: entry.modelData.name; color: Theme.onSurface }
                                TapHandler { onTapped: VModal.closeTop(picker.resourceAt(entry.index)) }
                            }
                        }
                    }
                }
            }
        }
    }
}
