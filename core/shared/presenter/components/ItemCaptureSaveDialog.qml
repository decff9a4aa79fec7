import QtQuick
import QtQuick.Dialogs
import Velmar.Presenter.Components

// Where the user wants a copy of a captured image: saveCopyOf(path) asks for the place,
// the capture writes the copy there (its saved/failed signals tell how it went).
FileDialog {
    id: root
    property ItemCapture capture
    property string path
    title: "Salvar uma cópia"
    fileMode: FileDialog.SaveFile
    nameFilters: ["Imagem PNG (*.png)"]
    defaultSuffix: "png"

    function saveCopyOf(capturedPath) {
        path = capturedPath
        open()
    }
    onAccepted: if (capture && path !== "") capture.saveCopy(path, selectedFile)
}
