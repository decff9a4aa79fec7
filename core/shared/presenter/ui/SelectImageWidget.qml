import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui

// The single-image field: drop zone or preview, camera / gallery / drop, the upload to the
// cloud drive, and the stored address handed to the form through changedAction.
Item {
    id: root
    property string type
    property string typeProfile: "church"
    property string title
    property string subtitle
    property string errorText
    property var changedAction                // function(url or null)
    property string initialUrl
    property real aspectRatio: 16 / 9
    property var fixedWidth               // undefined: as wide as the parent allows
    property var fixedHeight
    property real borderRadius: 16
    readonly property alias controller: picker
    readonly property bool hasHeight: fixedHeight !== undefined && fixedHeight !== null
    readonly property color alertColor: Theme.alertColor
    readonly property color alertContainer: Theme.alertColorContainer

    implicitWidth: fixedWidth !== undefined && fixedWidth !== null ? fixedWidth : 360
    implicitHeight: frame.height

    MediaPickerController {
        id: picker
        kind: "image"
        type: root.type
        typeProfile: root.typeProfile
        initialUrl: root.initialUrl
        onDelivered: (url) => root.deliver(url)
    }
    Component.onCompleted: picker.start()
    function deliver(url) { if (typeof changedAction === "function") changedAction(url === "" ? null : url) } // qmllint disable type
    function tapBox() {
        if (picker.isUploading) return
        VModal.openModalPage(picker.hasMedia ? viewMenu : sourceMenu, {}, null)
    }

    Connections {
        target: FileDropEvents
        function inside(x, y) { const p = root.mapFromItem(null, x, y); return root.contains(p) }
        function onDragMoved(x, y) { picker.isDragging = inside(x, y) }
        function onDragExited() { picker.isDragging = false }
        function onDropped(paths, x, y) { if (inside(x, y)) picker.handleDrop(paths); else picker.isDragging = false }
    }

    Component { id: sourceMenu; MoreOptionsWidget {
        id: sheet
        options: root.sourceOptions(sheet) // qmllint disable unqualified
    } }
    function sourceOptions(sheet) {
        const gallery = galleryOption.createObject(sheet)
        return picker.hasCamera ? [cameraOption.createObject(sheet), gallery] : [gallery]
    }
    Component { id: cameraOption; OptionsMenu { label: "Câmera"; icon: "image://picture/Velmar/Presenter/Ui/icons/camera.svg"
        onTap: { VModal.closeTop(); VModal.openModalPage(cameraDialog, { mode: "photo" }, (path) => { if (path) picker.uploadCaptured(path) }) } } } // qmllint disable unqualified
    Component { id: galleryOption; OptionsMenu { label: "Galeria"; icon: "image://picture/Velmar/Presenter/Ui/icons/media.svg"
        onTap: { VModal.closeTop(); picker.pickFromGallery() } } } // qmllint disable unqualified
    Component { id: viewMenu; MoreOptionsWidget {
        options: [
            OptionsMenu { label: "Visualizar imagem"; icon: "image://picture/Velmar/Presenter/Ui/icons/image.svg"
                          onTap: { VModal.closeTop(); VModal.openModalPage(viewer, { imageUrl: picker.url }, null) } }, // qmllint disable unqualified
            OptionsMenu { label: "Trocar imagem"; icon: "image://picture/Velmar/Presenter/Ui/icons/swap.svg"
                          onTap: { VModal.closeTop(); VModal.openModalPage(sourceMenu, {}, null) } } // qmllint disable unqualified
        ] } }
    Component { id: viewer; FullScreenImageDialog { implicitWidth: KitState.windowWidth; implicitHeight: KitState.windowHeight } }
    Component { id: cameraDialog; CameraCaptureDialog {} }

    Rectangle {
        id: frame
        objectName: "imageFrame"
        width: root.width
        height: content.implicitHeight
        radius: root.borderRadius
        color: picker.isUploading ? Qt.alpha(root.alertContainer, 0.3)
             : picker.isDragging ? Qt.alpha(Theme.primary, 0.3) : Qt.alpha(Theme.primary, 0.05)
        border.width: picker.isUploading || picker.isDragging ? 3 : 1
        border.color: picker.isUploading ? root.alertColor : picker.isDragging ? Theme.primary : Qt.alpha(Theme.primary, 0.3)
        Column {
            id: content
            width: parent.width
            Item {
                id: box
                objectName: "imageBox"
                width: root.fixedWidth !== undefined && root.fixedWidth !== null ? Math.min(root.fixedWidth, parent.width) : parent.width
                height: root.hasHeight ? root.fixedHeight : Math.max(80, Math.min(350, width / root.aspectRatio))
                anchors.horizontalCenter: parent.horizontalCenter
                // The edit button over the picture takes its own tap.
                TapHandler { onTapped: (eventPoint) => { if (!boxKeys.innerTargetAt(eventPoint.scenePosition)) root.tapBox() } }
                // With a picture its edit button takes the keys instead.
                KeyTapTarget { id: boxKeys; objectName: "imageBoxKeys"; radius: root.borderRadius; enabled: picker.url === "" && !picker.isUploading
                               onActivated: root.tapBox() }
                // empty state
                Row {
                    visible: picker.url === ""
                    anchors.fill: parent
                    anchors.margins: 8
                    Item {
                        width: parent.width * 0.3; height: parent.height
                        KitGlyph { visible: !picker.isUploading; anchors.centerIn: parent; size: 26; name: "EvaIcons.cloudUploadOutline"; color: Theme.primary }
                        Spinner { visible: picker.isUploading; anchors.centerIn: parent; color: root.alertColor }
                    }
                    Column {
                        width: parent.width * 0.7
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        VText { visible: root.title !== ""; width: parent.width; text: root.title; color: Theme.onSurface
                                font.pixelSize: VType.titleLarge; font.bold: true }
                        VText { visible: root.subtitle !== ""; width: parent.width; text: root.subtitle; color: Theme.onSurface
                                font.pixelSize: VType.titleLarge }
                        VText {
                            objectName: "statusLine"
                            width: parent.width
                            text: picker.isUploading ? "Enviando imagem..." : picker.isDragging ? "Solte a imagem aqui!" : picker.sizeText
                            font.pixelSize: VType.bodySmall
                            font.bold: picker.isUploading || picker.isDragging
                            color: picker.isUploading ? root.alertColor : picker.isDragging ? Theme.primary : Theme.onSurface
                        }
                        ExtensionPills { objectName: "extensionPills"; visible: !root.hasHeight; width: parent.width; extensions: picker.allowedExtensions }
                    }
                }
                // preview
                Item {
                    visible: picker.url !== ""
                    anchors.fill: parent
                    // Cut when the picture is read, so the corners show on every renderer.
                    ImageNetwork { objectName: "imagePreview"; anchors.fill: parent; url: picker.url; fit: Image.PreserveAspectCrop
                                   radius: root.borderRadius }
                    GlyphButton { anchors.right: parent.right; anchors.bottom: parent.bottom; icon: "EvaIcons.editOutline"
                                  color: Theme.primary; enabled: !picker.isUploading; onClicked: VModal.openModalPage(viewMenu, {}, null) }
                }
            }
            Column {
                visible: picker.url !== "" && root.borderRadius <= 24
                width: parent.width
                topPadding: 6
                VText { visible: root.subtitle !== ""; width: parent.width; text: root.subtitle; textAlign: Text.AlignHCenter
                        color: Theme.onSurface; font.pixelSize: VType.titleLarge; font.bold: true }
                VText { width: parent.width; text: picker.sizeText; maxLines: 1; textAlign: Text.AlignHCenter; color: Theme.onSurface }
            }
            VText { visible: root.errorText !== ""; x: 8; width: parent.width - 16; text: root.errorText
                    color: Theme.error; font.pixelSize: VType.titleLarge }
        }
    }
}
