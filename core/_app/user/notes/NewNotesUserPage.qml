import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Notes

// "Nova anotação": a title and a text of up to 512 characters.
Item {
    id: page
    objectName: "newNotesUserPage"

    NewNotesUserPageController { id: ctrl }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Nova anotação" }
        body: ColumnLayout {
            spacing: 16
            ProgressBar {
                id: bar
                objectName: "lengthBar"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: Math.min(ctrl.progress, 1)
                // The control sizes its content item to the whole bar, so the fill sits inside it.
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        objectName: "lengthFill"
                        width: bar.visualPosition * parent.width
                        height: parent.height
                        color: ctrl.overLimit ? Theme.error : Theme.primary
                    }
                }
                background: Rectangle { implicitHeight: 4; color: Theme.surfaceContainerHighest }
            }
            VScrollView {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: 0  // as wide as the layout: measuring the centred form loops
                ColumnLayout {
                    width: Math.min(parent.width, 640)
                    x: (parent.width - width) / 2
                    spacing: 16
                    VTextField {
                        objectName: "titleField"
                        Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                        labelText: "Título (Opcional)"
                        maxLength: 100
                        text: ctrl.title
                        onChanged: (t) => ctrl.title = t
                    }
                    VTextField {
                        objectName: "textField"
                        Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                        hintText: "Digite aqui..."
                        minLines: 4
                        maxLines: 8
                        maxLength: 512
                        text: ctrl.text
                        onChanged: (t) => ctrl.text = t
                    }
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { objectName: "saveButton"; width: parent ? parent.width : implicitWidth; label: "Salvar"
                      enabled: !ctrl.busy; onClicked: ctrl.handlePost() }
        }
    }
}
