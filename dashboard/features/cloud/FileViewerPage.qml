import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Documents
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Cloud

// One drive file over the whole window, in the viewer its media type asks for. Documents and
// archives sit in a page with a title bar; the others fill the window under two glass pills.
Item {
    id: page
    required property var record

    FileViewerPageState { id: ctrl; file: page.record }

    function openDetails() { go(ctrl.detailsDestination()) }
    function go(target) { Router.push(target.location, target.record) }

    Loader {
        objectName: ctrl.kind === "document" ? "pageFrame" : "floatingFrame"
        anchors.fill: parent
        sourceComponent: ctrl.kind === "document" ? pageFrame : floatingFrame
    }

    Component {
        id: pageFrame
        VScaffold {
            appBar: VAppBar {
                title: ctrl.fileMap.displayName || ""
                backgroundColor: Theme.surface
                GlyphButton { objectName: "detailsButton"; icon: "EvaIcons.infoOutline"; onClicked: page.openDetails() }
            }
            body: Item {
                DocumentPageViewerCloud { id: document; objectName: "documentViewer"; anchors.fill: parent; file: ctrl.fileMap }
                // What cannot be drawn here (not a PDF, no address) may still open in another program.
                VButton {
                    objectName: "documentOpenExternally"
                    visible: document.controller.failure !== "" && !document.controller.canRetry
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 48
                    label: "Abrir Externamente"
                    onClicked: ctrl.openExternally()
                }
            }
        }
    }

    Component {
        id: floatingFrame
        Rectangle {
            id: frame
            color: Theme.surface
            // The video plays on black whatever the theme: the pills' light tint over it is a
            // dark grey, where only light text and icons read.
            readonly property color ink: ctrl.kind === "video" ? "white" : Theme.onSurface
            Loader {
                id: viewer
                objectName: "viewer"
                anchors.fill: parent
                sourceComponent: ctrl.kind === "image" ? imageViewer
                               : ctrl.kind === "video" ? videoViewer
                               : ctrl.kind === "audio" ? audioViewer
                               : ctrl.kind === "vector" ? vectorViewer : unsupportedView
            }
            GlassContainer {
                id: namePill
                objectName: "namePill"
                // At most the width left beside the information pill.
                readonly property real maxWidth: parent.width - 32 - infoPill.width - 12
                x: 16; y: 16
                leftPadding: 4; rightPadding: 16; topPadding: 4; bottomPadding: 4
                color: Qt.alpha(Theme.surface, 0.3)
                backdrop: viewer
                Row {
                    spacing: 4
                    GlyphButton { id: close; objectName: "closeButton"; icon: "EvaIcons.close"; color: frame.ink; onClicked: Router.pop() }
                    VText {
                        id: fileName
                        objectName: "fileName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(implicitWidth,
                                                    namePill.maxWidth - namePill.leftPadding - namePill.rightPadding - close.width - 4))
                        text: ctrl.fileMap.displayName || ""
                        maxLines: 1
                        font.pixelSize: VType.titleMedium
                        font.bold: true
                        color: frame.ink
                    }
                }
            }
            GlassContainer {
                id: infoPill
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                padding: 4
                color: Qt.alpha(Theme.surface, 0.2)
                backdrop: viewer
                GlyphButton { objectName: "detailsButton"; icon: "EvaIcons.infoOutline"; color: frame.ink; onClicked: page.openDetails() }
            }
        }
    }

    Component { id: imageViewer; ImagePageViewerCloud { file: ctrl.fileMap } }
    Component { id: vectorViewer; VectorPageViewerCloud { file: ctrl.fileMap } }
    Component { id: audioViewer; AudioPageViewerCloud { file: ctrl.fileMap } }
    Component { id: videoViewer; VideoPageViewerCloud { file: ctrl.fileMap } }
    Component {
        id: unsupportedView
        Item {
            objectName: "unsupportedView"
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 16
                VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.fileOutline"; size: 80; color: Theme.primary }
                VText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: "Tipo de arquivo não suportado"
                    font.pixelSize: VType.px(24)
                    font.bold: true
                }
                VText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: "Este tipo de arquivo não pode ser visualizado no aplicativo."
                    font.pixelSize: VType.bodyMedium
                    color: Qt.alpha(Theme.onSurface, 0.7)
                }
                VButton {
                    objectName: "openExternally"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Abrir Externamente"
                    onClicked: ctrl.openExternally()
                }
                VButton {
                    objectName: "showDetails"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Ver Detalhes do Arquivo"
                    outlined: true
                    primary: false
                    onClicked: page.openDetails()
                }
            }
        }
    }
}
