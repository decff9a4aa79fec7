import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.Dashboard.Cloud

// "Upload de Arquivos": a batch of files into one cloud folder, dropped or picked.
Item {
    id: page
    required property var record
    property string type: "cloud"
    property string typeProfile: "church"
    property bool isPrivate: false
    property string category: "any"
    property int maxFiles: 30
    // The album page passes its folder directly; the cloud route carries it as the record.
    property var folderId: record

    readonly property color busyColor: "orange"
    readonly property color successColor: "#2e7d32"

    FileUploaderInFolderState {
        id: controller
        type: page.type
        typeProfile: page.typeProfile
        isPrivate: page.isPrivate
        category: page.category
        maxFiles: page.maxFiles
        folderId: page.folderId
    }

    Connections {
        target: FileDropEvents
        function inside(x, y) { const p = dropArea.mapFromItem(null, x, y); return dropArea.contains(p) }
        function onDragMoved(x, y) { controller.isDragging = inside(x, y) }
        function onDragExited() { controller.isDragging = false }
        function onDropped(paths, x, y) { controller.isDragging = false; if (inside(x, y)) controller.handleDroppedFiles(paths) }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Upload de Arquivos" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 16
                Item { Layout.preferredHeight: 8 }
                Rectangle {
                    id: dropArea
                    objectName: "dropArea"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    radius: 20
                    color: controller.isUploading ? Qt.alpha(page.busyColor, 0.15)
                         : controller.isDragging ? Qt.alpha(Theme.primary, 0.18) : Qt.alpha(Theme.primary, 0.05)
                    border.width: controller.isUploading || controller.isDragging ? 3 : 1
                    border.color: controller.isUploading ? page.busyColor
                                : controller.isDragging ? Theme.primary : Qt.alpha(Theme.primary, 0.35)
                    TapTarget { objectName: "dropAreaKeys"; radius: 20; enabled: !controller.isUploading; onActivated: controller.selectAndUploadFile() }
                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        VBusyIndicator { Layout.alignment: Qt.AlignHCenter; visible: controller.isUploading; running: visible }
                        VIcon { Layout.alignment: Qt.AlignHCenter; visible: !controller.isUploading; name: "cloudUploadOutline"; size: 64
                                color: controller.isDragging ? Theme.primary : Theme.onSurfaceVariant }
                        VText {
                            Layout.alignment: Qt.AlignHCenter
                            text: controller.isUploading ? "Processando arquivos..."
                                : controller.isDragging ? "Solte os arquivos aqui!" : "Arraste arquivos aqui"
                            font.pixelSize: 18; font.bold: true
                            color: controller.isUploading ? page.busyColor : controller.isDragging ? Theme.primary : Theme.onSurface
                        }
                        VText {
                            Layout.alignment: Qt.AlignHCenter
                            text: controller.isUploading ? "Aguarde enquanto os arquivos são enviados" : "Ou clique para selecionar"
                            font.pixelSize: 14
                            color: controller.isUploading ? page.busyColor : Theme.onSurfaceVariant
                        }
                    }
                }
                Rectangle {
                    objectName: "successBox"
                    visible: controller.uploadedCount > 0
                    Layout.fillWidth: true
                    implicitHeight: successColumn.implicitHeight + 32
                    radius: 16
                    color: Qt.alpha(page.successColor, 0.12)
                    border.color: page.successColor
                    RowLayout {
                        id: successColumn
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 12
                        VIcon { name: "checkmarkCircle2"; color: page.successColor; size: 32 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            VText { Layout.fillWidth: true; text: "Arquivos enviados com sucesso (" + controller.uploadedCount + ")"
                                    font.bold: true; color: page.successColor }
                            VText { objectName: "successBoxClosing"; Layout.fillWidth: true
                                    text: controller.closingLine
                                    color: controller.lastBatchComplete ? Theme.onSurface : Theme.error }
                        }
                    }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
