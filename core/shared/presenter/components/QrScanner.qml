import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter.Components

// The camera's picture with a frame to aim at; every new QR code or barcode seen is reported once
// through detected(). Where there is no camera it says so instead of showing an empty picture.
// It starts by itself on the rear camera with the torch off; pages drive it with the functions.
Rectangle {
    id: scanner
    signal detected(string text, string format)
    readonly property bool running: state.running
    readonly property bool torchOn: state.torchOn
    readonly property bool frontCamera: state.frontCamera
    property alias intervalMs: state.intervalMs
    function rearm() { state.rearm() }
    function start() { state.start() }
    function stop() { state.stop() }
    function toggleTorch() { state.toggleTorch() }
    function switchCamera() { state.switchCamera() }

    color: Theme.inverseSurface
    implicitWidth: 320
    implicitHeight: 320

    CodeScannerState {
        id: state
        videoSink: camera.item ? camera.item.sink : null
        onDetected: (text, format) => scanner.detected(text, format)
    }
    Component.onCompleted: state.start()

    Loader {
        id: camera
        anchors.fill: parent
        active: state.cameraAvailable
        sourceComponent: Item {
            readonly property var sink: output.videoSink
            CaptureSession {
                camera: Camera {
                    active: state.running
                    cameraDevice: state.cameraDevice
                    torchMode: state.torchOn ? Camera.TorchOn : Camera.TorchOff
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
        visible: state.cameraAvailable
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: state.message !== ""
        spacing: 16
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inverseOnSurface
            text: state.message
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: "Tentar novamente"
            onClicked: state.start()
        }
    }
}
