import QtQuick
import Velmar.Presenter

// The bottom bar of the journey forms: one full-width "Salvar".
VBottomAppBar {
    id: root
    property bool enabledSave: true
    signal save()
    VButton {
        objectName: "saveButton"
        width: parent ? parent.width : 0
        margin: 24
        fullWidth: true
        label: "Salvar"
        enabled: root.enabledSave
        onClicked: root.save()
    }
}
