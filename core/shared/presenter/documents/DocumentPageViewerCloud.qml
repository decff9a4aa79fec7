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
    readonly property alias controller: controller

    implicitWidth: 400
    implicitHeight: 600

    DocumentPageViewerCloudState {
        id: controller
        file: root.file
    }
    Component.onCompleted: controller.start()
    // Closing the viewer releases the web view at once.
    Component.onDestruction: web.source = ""

    Rectangle { anchors.fill: parent; color: Theme.surface }

    // The web view's module (and with it the web engine) loads here, once a document needs it.
    Loader {
        id: web
        objectName: "webPage"
        anchors.fill: parent
        Connections {
            target: controller
            function onViewerUrlChanged() { web.follow() }
        }
        function follow() {
            if (String(controller.viewerUrl) === "") web.source = ""
            else web.setSource("qrc:/Velmar/Presenter/DocViewer/WebDocumentView.qml", { url: controller.viewerUrl })
        }
        Connections {
            target: web.item
            function onLoadStarted() { controller.webLoadStarted() }
            function onLoadStopped() { controller.webLoadStopped() }
            function onLoadFailed(description) { controller.webLoadFailed(description) }
            function onProgress(percent) { if (root.visible) controller.webProgress(percent) }
        }
    }

    // The PDF module loads here, once there is a document to show.
    Loader {
        id: pages
        objectName: "pdfPages"
        anchors.fill: parent
        visible: controller.failure === ""
        Connections {
            target: controller
            function onLocalFileChanged() {
                if (String(controller.localFile) === "") pages.source = ""
                else pages.setSource("PdfPages.qml", { source: controller.localFile })
            }
        }
        Connections {
            target: pages.item
            function onOpened(count) { controller.documentOpened(count) }
            function onFailed() { controller.documentFailed() }
        }
    }

    Item {
        objectName: "loadingOverlay"
        visible: controller.loading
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
                VBusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: controller.loading
                    color: "white"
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
                    text: controller.mode === "web" ? "Aguarde enquanto o Google Docs carrega o arquivo"
                                               : "Aguarde enquanto o arquivo é baixado"
                    color: Qt.rgba(1, 1, 1, 0.7)
                    font.pixelSize: VType.px(14)
                }
            }
        }
    }

    Column {
        objectName: "failureView"
        visible: controller.failure !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "EvaIcons.fileRemoveOutline"; size: 48; color: Theme.onSurfaceVariant }
        VText {
            objectName: "failureText"
            width: parent.width
            textAlign: Text.AlignHCenter
            text: controller.failure
            color: Theme.onSurface
        }
        VButton {
            objectName: "retryButton"
            visible: controller.canRetry
            anchors.horizontalCenter: parent.horizontalCenter
            label: "Tentar novamente"
            onClicked: controller.start()
        }
    }
}
