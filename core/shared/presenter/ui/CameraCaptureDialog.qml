import QtQuick
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Components

// A photo or a video from the camera (the entries that open it are shown only when a camera
// exists). Closes with the captured file's path, or with nothing when cancelled.
Rectangle {
    id: root
    property string mode: "photo"       // "photo" or "video"
    signal closeRequested()
    implicitWidth: 640
    implicitHeight: 480
    color: "black"
    function finish(path) { VModal.closeTop(path) }

    CaptureSession {
        id: session
        camera: Camera { active: true }
        imageCapture: ImageCapture {
            id: still
            onImageSaved: (id, path) => root.finish(path)
            onErrorOccurred: (id, error, message) => { VBotToast.toast(message); root.finish("") }
        }
        recorder: MediaRecorder {
            id: recorder
            onRecorderStateChanged: if (recorderState === MediaRecorder.StoppedState && String(actualLocation) !== "")
                                        root.finish(String(actualLocation).replace("file://", ""))
            onErrorOccurred: (error, message) => { VBotToast.toast(message); root.finish("") }
        }
        videoOutput: preview.videoSink
    }
    VideoSurface { id: preview; anchors.fill: parent }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 24
        GlyphButton { color: "white"; icon: "EvaIcons.close"; onClicked: root.finish("") }
        GlyphButton {
            color: recorder.recorderState === MediaRecorder.RecordingState ? "red" : "white"
            size: 48
            icon: root.mode === "photo" ? "EvaIcons.camera" : recorder.recorderState === MediaRecorder.RecordingState ? "EvaIcons.stopCircle" : "EvaIcons.video"
            onClicked: {
                if (root.mode === "photo") still.captureToFile(CaptureHelper.newPhotoPath())
                else if (recorder.recorderState === MediaRecorder.RecordingState) recorder.stop()
                else { recorder.outputLocation = CaptureHelper.newVideoUrl(); recorder.record() }
            }
        }
    }
}
