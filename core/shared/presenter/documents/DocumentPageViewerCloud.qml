import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Documents

// Shows the document of a cloud file inside the program: a public one through the online
// document viewer in a web view, a private PDF fetched through the file cache and drawn here.
// The caller supplies any title bar around it.
Item {
    id: root
    required property var file
    readonly property alias state: state

    implicitWidth: 400
    implicitHeight: 600

    DocumentPageViewerCloudState {
        id: state
        file: root.file
    }
    Component.onCompleted: state.start()
    // Closing the viewer releases the web view at once.
    Component.onDestruction: web.source = ""

    Rectangle { anchors.fill: parent; color: Theme.surface }

    // The web view's module (and with it the web engine) loads here, once a document needs it.
    Loader {
        id: web
        objectName: "webPage"
        anchors.fill: parent
        Connections {
            target: state
            function onViewerUrlChanged() { web.follow() }
        }
        function follow() {
            if (state.viewerUrl.toString() === "") web.source = ""
            else web.setSource("qrc:/Velmar/Presenter/DocViewer/WebDocumentView.qml", { url: state.viewerUrl })
        }
        Connections {
            target: web.item
            function onLoadStarted() { state.webLoadStarted() }
            function onLoadStopped() { state.webLoadStopped() }
            function onLoadFailed(description) { state.webLoadFailed(description) }
            function onProgress(percent) { if (root.visible) state.webProgress(percent) }
        }
    }

    // The PDF module loads here, once there is a document to show.
    Loader {
        id: pages
        objectName: "pdfPages"
        anchors.fill: parent
        visible: state.failure === ""
        Connections {
            target: state
            function onLocalFileChanged() {
                if (state.localFile.toString() === "") pages.source = ""
                else pages.setSource("PdfPages.qml", { source: state.localFile })
            }
        }
        Connections {
            target: pages.item
            function onOpened(count) { state.documentOpened(count) }
            function onFailed() { state.documentFailed() }
        }
    }

    Item {
        objectName: "loadingOverlay"
        visible: state.loading
        x: 0
        y: Math.min(80, parent.height)
        width: parent.width
        height: parent.height - y
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.1) }
        GlassContainer {
            anchors.centerIn: parent
            color: Qt.rgba(0, 0, 0, 0.5)
            borderRadius: 24
            padding: 24
            Column {
                spacing: 12
                width: Math.min(root.width - 80, 300)
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: state.loading
                    Material.accent: "white"
                    palette.dark: "white"
                }
                VText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: "Carregando documento..."
                    color: "white"
                    font.pixelSize: VType.px(16)
                    font.weight: Font.Medium
                }
                VText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: state.mode === "web" ? "Aguarde enquanto o Google Docs carrega o arquivo"
                                               : "Aguarde enquanto o arquivo é baixado"
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: VType.px(14)
                }
            }
        }
    }

    Column {
        objectName: "failureView"
        visible: state.failure !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.fileRemoveOutline"; size: 48; color: Theme.onSurfaceVariant }
        VText {
            objectName: "failureText"
            width: parent.width
            textAlign: Text.AlignHCenter
            text: state.failure
            color: Theme.onSurface
        }
        VButton {
            objectName: "retryButton"
            visible: state.canRetry
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Tentar novamente"
            onClicked: state.start()
        }
    }
}
