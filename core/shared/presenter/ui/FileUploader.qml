pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Ui

// The single-file upload box: drop or click to pick, the type hint, and the held files with
// their remove buttons. The page receives the stored addresses through uploadedAction.
Rectangle {
    id: root
    property string type
    property string typeProfile: "church"
    property string label
    property bool isPrivate: false
    property string category: "any"
    property int maxFiles: 1
    property var uploadedAction                 // function(list of addresses)
    readonly property alias controller: uploader
    readonly property color busyColor: "orange"

    implicitWidth: 360
    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: uploader.isUploading ? Qt.alpha(busyColor, 0.18)
         : uploader.isDragging ? Qt.alpha(Theme.primary, 0.16) : Qt.alpha(Theme.primary, 0.05)
    border.width: uploader.isUploading || uploader.isDragging ? 2 : 1
    border.color: uploader.isUploading ? busyColor
                : uploader.isDragging ? Theme.primary : Qt.alpha(Theme.primary, 0.35)

    FileUploaderState {
        id: uploader
        type: root.type
        typeProfile: root.typeProfile
        isPrivate: root.isPrivate
        category: root.category
        maxFiles: root.maxFiles
        onUploaded: (urls) => { if (typeof root.uploadedAction === "function") root.uploadedAction(urls) }
    }

    Connections {
        target: FileDropEvents
        function inside(x, y) { const p = root.mapFromItem(null, x, y); return root.contains(p) }
        function onDragMoved(x, y) { uploader.isDragging = inside(x, y) }
        function onDragExited() { uploader.isDragging = false }
        function onDropped(paths, x, y) { if (inside(x, y)) uploader.handleDroppedFiles(paths); else uploader.isDragging = false }
    }

    TapHandler {
        enabled: !uploader.isUploading && !uploader.isFull
        onTapped: uploader.selectAndUploadFile()
    }

    Column {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10

        VText {
            width: parent.width
            text: root.label
            font.pixelSize: VType.titleLarge
            font.bold: true
            color: Theme.onSurface
        }
        VText {
            objectName: "limitText"
            visible: uploader.isFull
            width: parent.width
            text: "Você já atingiu o limite máximo de arquivos."
            color: Theme.onSurfaceVariant
        }
        Column {
            visible: !uploader.isFull
            width: parent.width
            spacing: 8
            VText {
                objectName: "hintText"
                width: parent.width
                textAlign: Text.AlignHCenter
                text: uploader.isDragging ? "Solte os arquivos aqui!" : uploader.hintText
                font.bold: uploader.isDragging
                color: uploader.isDragging ? Theme.primary : Theme.onSurfaceVariant
            }
            VText {
                objectName: "extensionsText"
                visible: uploader.extensionsText !== ""
                width: parent.width
                textAlign: Text.AlignHCenter
                text: uploader.extensionsText
                font.pixelSize: VType.bodySmall
                color: Theme.onSurfaceVariant
            }
            VButton {
                objectName: "chooseButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: uploader.isUploading ? "Processando..." : "Escolher arquivo"
                leadingIcon: uploader.isUploading ? "" : "EvaIcons.cloudUploadOutline"
                onClicked: if (!uploader.isUploading) uploader.selectAndUploadFile()
            }
        }
        Repeater {
            model: uploader.uploadedFiles
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "fileRow" + index
                width: content.width
                height: 48
                radius: 10
                color: Theme.surfaceContainer
                VIcon { id: rowIcon; x: 12; anchors.verticalCenter: parent.verticalCenter; name: row.modelData.icon; size: 22; color: Theme.primary }
                Column {
                    anchors.left: rowIcon.right
                    anchors.leftMargin: 10
                    anchors.right: removeButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    VText { width: parent.width; text: row.modelData.name; maxLines: 1; color: Theme.onSurface }
                    VText { text: row.modelData.sizeText; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                }
                Rectangle {
                    id: removeButton
                    objectName: "removeFile" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36; radius: 18
                    color: removeTap.pressed ? Qt.alpha(Theme.error, 0.12) : "transparent"
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.trash2Outline"; size: 20; color: Theme.error }
                    // Keeps its press: the box around it would open the file picker too.
                    TapTarget { id: removeTap; keepsPress: true; radius: 21; onActivated: uploader.removeAt(row.index) }
                }
            }
        }
    }
}
