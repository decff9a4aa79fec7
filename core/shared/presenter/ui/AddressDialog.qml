import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter

// The web-address dialog of the audio and video fields.
ModalPanel {
    id: root
    property var picker
    property bool audio: true
    signal closeRequested()
    // Opened to paste an address: the field takes the keys as it shows.
    readonly property bool keysOnOpen: true
    function takeKeys() { field.input.forceActiveFocus() }
    // Enter in the field and "Confirmar" are one action, held back while a check runs.
    function confirm() { if (!root.picker.isChecking) root.picker.confirmAddress(field.text) }
    implicitWidth: 420
    Column {
        width: parent.width
        padding: 24
        spacing: 12
        VText { text: root.audio ? "Adicionar URL do áudio" : "Adicionar URL do vídeo"; color: Theme.onSurface
                font.pixelSize: VType.titleLarge; font.bold: true }
        VTextField {
            id: field
            objectName: "addressField"
            width: parent.width - 48
            labelText: root.audio ? "URL do áudio" : "URL do vídeo"
            hintText: root.audio ? "Cole a URL do áudio aqui" : "Cole a URL do vídeo aqui"
            helperText: root.audio ? "Aceita links diretos de áudio (mp3, wav, flac, aac, m4a)"
                                   : "Aceita vídeos do YouTube (exceto lives) ou links diretos de vídeo"
            onFieldSubmitted: root.confirm()
        }
        VBusyIndicator { visible: root.picker.isChecking; running: visible; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            spacing: 8
            VButton { label: "Cancelar"; primary: false; onClicked: root.closeRequested() }
            VButton { objectName: "confirmButton"; label: "Confirmar"; enabled: !root.picker.isChecking
                      onClicked: root.confirm() }
        }
    }
}
