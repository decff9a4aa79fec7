import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Cloud

// One stored file of the drive: preview, details and the four actions.
Item {
    id: page
    required property var record

    FileDetailsPageState {
        id: controller
        file: page.record
        onRemoved: Router.popWithResult(true)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            HeaderIconButton { icon: "EvaIcons.link2Outline"; tooltip: "Copiar link"; onClicked: controller.copyLink() }
            HeaderIconButton { icon: "EvaIcons.shareOutline"; tooltip: "Compartilhar"; onClicked: controller.shareFile() }
            HeaderIconButton { icon: "EvaIcons.downloadOutline"; tooltip: "Download"; onClicked: controller.downloadFile() }
            HeaderIconButton {
                icon: "EvaIcons.trash2Outline"
                tooltip: "Remover"
                onClicked: VModal.showVDialog("Deseja remover este arquivo?", {
                    description: "A exclusão permanente de arquivos é irreversível. Portanto, verifique se esses arquivos não estão sendo utilizados em um site ou de qualquer outra maneira, pois, uma vez excluídos, eles não poderão mais ser acessados.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) controller.removeFile() })
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                Rectangle {
                    objectName: "preview"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    radius: 20
                    color: Theme.primaryContainer
                    clip: true
                    ImageNetwork { anchors.fill: parent; radius: parent.radius; visible: controller.showsThumbnail; url: controller.showsThumbnail ? controller.fileMap.thumbnailUrl : "" }
                    VIcon { anchors.centerIn: parent; visible: !controller.showsThumbnail; name: controller.icon; size: 100; color: Theme.primary }
                    // The bar follows the preview's lower corners: a rounded strip whose upper
                    // corners lie above the part shown.
                    Item {
                        objectName: "previewBar"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 44
                        clip: true
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height + radius
                            radius: 20
                            color: Qt.alpha(Theme.primaryContainer, 0.9)
                        }
                        RowLayout {
                            anchors.centerIn: parent
                            VText { text: "Clique para visualizar"; font.bold: true; color: Theme.onPrimaryContainer }
                            VIcon { name: "chevronRight"; color: Theme.onPrimaryContainer }
                        }
                    }
                    TapTarget {
                        objectName: "previewKeys"
                        radius: 20
                        onActivated: {
                            const target = controller.viewerDestination()
                            Router.push(target.location, target.record)
                        }
                    }
                }
                VText { Layout.fillWidth: true; text: controller.fileMap.displayName || ""; font.pixelSize: VType.titleLarge
                        font.bold: true }
                Repeater {
                    model: controller.rows
                    BasicHorizontalCard {
                        required property var modelData
                        Layout.fillWidth: true
                        title: modelData.title
                        description: modelData.value
                        colorSystem: "secondaryContainer"
                    }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
