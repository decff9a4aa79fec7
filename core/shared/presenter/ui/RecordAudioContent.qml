import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// The record dialog's body: idle with the microphone button, or recording with the stop button.
Column {
    id: root
    property var picker
    width: 300
    spacing: 16
    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface
            text: root.picker.isRecording ? "Gravando..." : "Pressione o botão para começar a gravação" }
    GlyphButton {
        objectName: "recordButton"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 48
        icon: root.picker.isRecording ? "EvaIcons.stopCircle" : "EvaIcons.mic"
        color: root.picker.isRecording ? "red" : Theme.primary
        onClicked: root.picker.isRecording ? root.picker.stopRecording() : root.picker.startRecording()
    }
}
