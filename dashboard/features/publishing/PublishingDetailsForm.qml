import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// The frame of a publishing details page: the app bar with the delete (edit mode) or help
// (new mode) action, the page's own fields, the "Visibilidade" switch, the record's dates and
// "Salvar" at the bottom.
Item {
    id: root
    required property var ctrl
    property string title
    property string helpTitle
    property string helpText
    property bool showsDates: true
    default property alias fields: column.data

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: root.title
            ToolButton {
                objectName: "deleteButton"
                visible: root.ctrl.editing
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) root.ctrl.remove() })
            }
            ToolButton {
                objectName: "helpButton"
                visible: !root.ctrl.editing && root.helpTitle !== ""
                contentItem: VIcon { name: "questionMarkCircleOutline"; size: 22 }
                onClicked: VModal.showHelperText(root.helpText, root.helpTitle)
            }
        }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                ColumnLayout {
                    id: column
                    Layout.fillWidth: true
                    spacing: 12
                }
                VText { text: "Visibilidade"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                SwitchRow {
                    objectName: "publishSwitch"
                    Layout.fillWidth: true
                    title: "Publicar?"
                    line: "Caso desmarcado, será salvo como rascunho."
                    checked: root.ctrl.visibility
                    onToggled: (on) => root.ctrl.visibility = on
                }
                ColumnLayout {
                    objectName: "recordDates"
                    visible: root.showsDates && root.ctrl.editing
                    Layout.fillWidth: true
                    spacing: 8
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    VText { objectName: "createdLine"; text: root.ctrl.createdText; color: Theme.onSurface }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    VText { objectName: "updatedLine"; text: root.ctrl.updatedText; color: Theme.onSurface }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                }
                Item { Layout.preferredHeight: 36 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton {
                objectName: "saveButton"
                width: parent ? parent.width : 0
                margin: 24
                fullWidth: true
                label: "Salvar"
                onClicked: root.ctrl.save()
            }
        }
    }
}
