import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components

// The camera's picture with a frame to aim at; every new QR code or barcode seen is reported once
// through detected(). Where there is no camera it says so instead of showing an empty picture.
// It starts by itself on the rear camera with the torch off; pages drive it with the functions.
Rectangle {
    id: scanner
    signal detected(string text, string format)
    readonly property bool running: controller.running
    readonly property bool torchOn: controller.torchOn
    readonly property bool frontCamera: controller.frontCamera
    property alias intervalMs: controller.intervalMs
    function rearm() { controller.rearm() }
    function start() { controller.start() }
    function stop() { controller.stop() }
    function toggleTorch() { controller.toggleTorch() }
    function switchCamera() { controller.switchCamera() }

    color: Theme.inverseSurface
    implicitWidth: 320
    implicitHeight: 320

    CodeScannerState {
        id: controller
        videoSink: camera.item ? camera.item.sink : null // qmllint disable type
        onDetected: (text, format) => scanner.detected(text, format)
    }
    Component.onCompleted: controller.start()

    Loader {
        id: camera
        anchors.fill: parent
        active: controller.cameraAvailable
        sourceComponent: Item {
            readonly property var sink: output.videoSink
            CaptureSession {
                camera: Camera {
                    active: controller.running // qmllint disable unqualified
                    cameraDevice: controller.cameraDevice // qmllint disable unqualified
                    torchMode: controller.torchOn ? Camera.TorchOn : Camera.TorchOff // qmllint disable unqualified
                }
                videoOutput: output.videoSink
            }
            VideoSurface {
                id: output
                anchors.fill: parent
                fillMode: VideoSurface.PreserveAspectCrop
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.7
        height: width
        color: "transparent"
        radius: 16
        border.width: 3
        border.color: Theme.primary
        visible: controller.cameraAvailable
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: controller.message !== ""
        spacing: 16
        VText {
            Layout.fillWidth: true
            textAlign: Text.AlignHCenter
            color: Theme.inverseOnSurface
            text: controller.message
        }
        VButton {
            objectName: "scannerRetry"
            Layout.alignment: Qt.AlignHCenter
            label: "Tentar novamente"
            onClicked: controller.start()
        }
    }
}
