import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Home

// "/app/indicate": why to recommend the app, and the share action.
VScaffold {
    id: page
    objectName: "indicateAppPage"

    IndicateAppPageState { id: invite }

    appBar: VAppBar {
        backgroundColor: Theme.primaryContainer
        titleItem: Component {
            VText { text: "Indicar app"; color: Theme.onPrimaryContainer; font.pixelSize: VType.titleLarge }
        }
    }
    body: VScrollView {
        id: scroll
        Column {
            width: parent.width
            Rectangle {
                width: parent.width
                height: top.implicitHeight + 48
                color: Theme.primaryContainer
                Column {
                    id: top
                    y: 16
                    width: Math.min(parent.width - 48, 640)
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    Image { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140
                            sourceSize.width: 280; sourceSize.height: 280; source: "image://picture/Velmar/Dashboard/Home/images/heart.svg" }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Leve a Palavra Mais Longe"
                            color: Theme.onPrimaryContainer; font.pixelSize: VType.px(26); font.bold: true }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onPrimaryContainer
                            font.pixelSize: VType.bodyLarge
                            text: "Compartilhe o Velmar e ajude amigos e familiares a se conectarem facilmente com a sua igreja local." }
                    CardFilter {
                        objectName: "shareCard"
                        anchors.horizontalCenter: parent.horizontalCenter
                        title: "Compartilhe o App da Velmar"
                        icon: "EvaIcons.shareOutline"
                        tapAction: () => invite.share()
                    }
                }
            }
            Column {
                width: Math.min(parent.width - 48, 640)
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 24
                bottomPadding: 24
                spacing: 24
                Repeater {
                    model: invite.items
                    delegate: Row {
                        id: slot
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 16
                        VText { text: "#" + (slot.index + 1); color: Theme.primary; font.pixelSize: VType.px(28); font.bold: true }
                        Column {
                            width: parent.width - 72
                            spacing: 4
                            VText { width: parent.width; text: slot.modelData.title; color: Theme.onSurface
                                    font.pixelSize: VType.titleMedium; font.bold: true }
                            VText { width: parent.width; text: slot.modelData.description; color: Theme.onSurfaceVariant
                                    font.pixelSize: VType.bodyMedium }
                        }
                    }
                }
            }
        }
    }
}
