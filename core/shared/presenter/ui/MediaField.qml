import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Ui

// What the audio and video fields share: the frame, the empty and "added" states, the menus
// and the flows. Each field gives its texts and sources.
Item {
    id: root
    property string kind: "audio"
    property string type: "playlist"
    property string typeProfile: "church"
    property string title
    property string subtitle
    property string errorText
    property var changedAction
    property string initialUrl
    property real aspectRatio: 7 / 3
    property real borderRadius: 16
    readonly property alias controller: picker
    readonly property bool audio: kind === "audio"

    implicitWidth: audio ? 450 : 360
    implicitHeight: frame.height

    MediaPickerController {
        id: picker
        kind: root.kind
        type: root.type
        typeProfile: root.typeProfile
        initialUrl: root.initialUrl
        onDelivered: (url) => { if (typeof root.changedAction === "function") root.changedAction(url === "" ? null : url) }
        onRecordDialogRequested: VModal.showVDialog("Gravar Áudio", { content: recordContent, buttons: [{ label: "Cancelar", value: "cancel", primary: false }],
                                                                     barrierDismissible: false }, (value) => { if (value !== "done") picker.cancelRecording() })
        onRecordDialogClosed: VModal.closeTop("done")
        onAddressAccepted: VModal.closeTop("accepted")
    }
    Component.onCompleted: picker.start()
    function openSources() { VModal.openModalPage(sourceMenu, {}, null) }
    function tapBox() { VModal.openModalPage(picker.hasMedia ? viewMenu : sourceMenu, {}, null) }

    // By the field's name for it: inside these, `picker` is their own property.
    Component { id: recordContent; RecordAudioContent { picker: root.controller } } // qmllint disable unqualified
    Component { id: addressDialog; AddressDialog { picker: root.controller; audio: root.audio } } // qmllint disable unqualified
    Component { id: player; MediaPlayerDialog { source: picker.url; video: !root.audio // qmllint disable unqualified
                                                implicitWidth: KitState.windowWidth; implicitHeight: KitState.windowHeight } }
    Component { id: cameraDialog; CameraCaptureDialog { mode: "video" } }

    Component { id: sourceMenu; MoreOptionsWidget {
        id: sheet
        options: root.sourceOptions(sheet) // qmllint disable unqualified
    } }
    function sourceOptions(sheet) {
        const make = (entry) => option.createObject(sheet, entry)
        // Recording comes first where there is something to record with.
        const record = audio ? { label: "Gravar áudio", icon: "mic", action: () => picker.beginRecording() }
                     : picker.hasCamera ? { label: "Gravar vídeo", icon: "video",
                                            action: () => VModal.openModalPage(cameraDialog, {}, (path) => { if (path) picker.uploadCaptured(path) }) }
                     : null
        const gallery = make({ label: "Galeria", icon: "media", action: () => picker.pickFromGallery() })
        const church = make({ label: "Mídias da igreja", icon: audio ? "music_library" : "video_library", action: () => picker.churchMedia() })
        const link = make({ label: audio ? "URL do Áudio" : "URL do Vídeo", icon: "link",
                            action: () => VModal.openModalPage(addressDialog, {}, null) })
        return record ? [make(record), gallery, church, link] : [gallery, church, link]
    }
    Component { id: option; OptionsMenu {
        property var action
        onTap: { VModal.closeTop(); action() } // qmllint disable type
        Component.onCompleted: icon = "image://picture/Velmar/Presenter/Ui/icons/" + icon + ".svg"
    } }
    Component { id: viewMenu; MoreOptionsWidget {
        options: [
            OptionsMenu { label: root.audio ? "Reproduzir áudio" : "Visualizar vídeo"; icon: "image://picture/Velmar/Presenter/Ui/icons/image.svg" // qmllint disable unqualified
                          onTap: { VModal.closeTop(); VModal.openModalPage(player, {}, null) } }, // qmllint disable unqualified
            OptionsMenu { label: root.audio ? "Trocar áudio" : "Trocar vídeo"; icon: "image://picture/Velmar/Presenter/Ui/icons/swap.svg" // qmllint disable unqualified
                          onTap: { VModal.closeTop(); root.openSources() } } // qmllint disable unqualified
        ] } }

    Rectangle {
        id: frame
        objectName: "mediaFrame"
        width: root.audio ? Math.min(450, root.width) : root.width
        height: Math.min(root.audio ? 350 : 100000, Math.max(80, content.implicitHeight))
        radius: 16
        color: Qt.alpha(Theme.primaryContainer, 0.2)
        border.width: 1
        border.color: Theme.primary
        clip: true
        Column {
            id: content
            width: parent.width
            Item {
                id: box
                width: parent.width
                height: picker.url === "" ? Math.max(80, emptyRow.implicitHeight + 16)
                                          : Math.max(80, Math.min(350, width / root.aspectRatio))
                // The edit button over the file takes its own tap.
                TapHandler { onTapped: (eventPoint) => { if (!boxKeys.innerTargetAt(eventPoint.scenePosition)) root.tapBox() } }
                // With a file its edit button takes the keys instead.
                KeyTapTarget { id: boxKeys; radius: 19; enabled: picker.url === ""; onActivated: root.tapBox() }
                Row {
                    id: emptyRow
                    visible: picker.url === ""
                    x: 8; y: 8; width: parent.width - 16
                    Item { width: parent.width * 0.3; height: texts.implicitHeight
                           KitGlyph { anchors.centerIn: parent; size: 26; name: "EvaIcons.cloudUploadOutline"; color: Theme.primary } }
                    Column {
                        id: texts
                        width: parent.width * 0.7
                        spacing: 2
                        VText { visible: root.title !== ""; width: parent.width; text: root.title; color: Theme.onSurface
                                font.pixelSize: VType.titleLarge; font.bold: true }
                        VText { visible: root.subtitle !== ""; width: parent.width; text: root.subtitle; color: Theme.onSurface
                                font.pixelSize: VType.titleLarge }
                        VText { width: parent.width; text: picker.sizeText; color: Theme.onSurface; font.pixelSize: VType.bodySmall }
                        ExtensionPills { width: parent.width; extensions: picker.allowedExtensions }
                    }
                }
                Rectangle {
                    objectName: "addedBox"
                    visible: picker.url !== ""
                    anchors.fill: parent
                    radius: 16
                    color: Theme.primaryContainer
                    Column {
                        anchors.centerIn: parent
                        spacing: 6
                        KitGlyph { anchors.horizontalCenter: parent.horizontalCenter; size: 32
                                   name: root.audio ? "EvaIcons.micOutline" : "EvaIcons.videoOutline"; color: Theme.onPrimaryContainer }
                        VText { text: root.audio ? "Áudio adicionado" : "Vídeo adicionado"; color: Theme.onPrimaryContainer
                                font.pixelSize: VType.titleLarge; font.bold: true }
                    }
                    GlyphButton { anchors.right: parent.right; anchors.bottom: parent.bottom; icon: "EvaIcons.editOutline"
                                  color: Theme.primary; onClicked: VModal.openModalPage(viewMenu, {}, null) }
                }
            }
            Column {
                visible: picker.url !== ""
                width: parent.width
                topPadding: 6
                VText { visible: root.subtitle !== ""; width: parent.width; text: root.subtitle; textAlign: Text.AlignHCenter
                        color: Theme.onSurface; font.pixelSize: VType.titleLarge; font.bold: true }
                VText { width: parent.width; text: picker.sizeText; maxLines: 1; textAlign: Text.AlignHCenter; color: Theme.onSurface }
            }
            VText { visible: root.errorText !== ""; x: 8; width: parent.width - 16; text: root.errorText; color: Theme.error }
        }
    }
}
