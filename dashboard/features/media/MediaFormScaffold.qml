import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media
import Velmar.Theme

// The frame of a media form: the app bar with the delete action (edit mode) or the help
// panel (new mode, where the form has one), the scrolling column of fields and "Salvar".
VScaffold {
    id: root
    required property MediaFormPage form
    property string title
    property bool deletable: true
    property string helpTitle
    property string helpText
    default property alias fields: column.data

    appBar: VAppBar {
        title: root.title
        ToolButton {
            objectName: "deleteButton"
            visible: root.deletable && root.form.editing
            ToolTip.visible: hovered
            ToolTip.text: "Remover"
            contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
            onClicked: VModal.showVDialog("Deseja remover este item?", {
                description: "Ao deletar, você não terá acesso ao item.",
                buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                          { label: "Sim, remover", value: true, primary: true }]
            }, function (answer) { if (answer === true) root.form.remove() })
        }
        ToolButton {
            objectName: "helpButton"
            visible: root.helpText !== "" && !root.form.editing
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
            onClicked: VModal.showHelperText(root.helpText, root.helpTitle)
        }
    }
    body: VScrollView {
        id: scroll
        ColumnLayout {
            id: column
            width: Math.min(scroll.width - 40, 760)
            x: (scroll.width - width) / 2
            spacing: 14
            Item { implicitHeight: 6 }
        }
    }
    bottomBar: VBottomAppBar {
        VButton {
            objectName: "saveButton"
            width: parent ? parent.width : 0
            margin: 24
            fullWidth: true
            label: "Salvar"
            onClicked: root.form.save()
        }
    }
}
