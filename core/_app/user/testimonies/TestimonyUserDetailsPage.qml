import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.App.User.Testimonies

// "Atualizar testemunho": the category and the text as given, the public flag and the removal.
Item {
    id: page
    objectName: "testimonyUserDetailsPage"
    required property var record

    TestimonyUserDetailsPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initLoading()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Atualizar testemunho"
            ToolButton {
                objectName: "deleteButton"
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width, 640)
                x: (parent.width - width) / 2
                spacing: 16
                Item { implicitHeight: 8 }
                VDropdown {
                    objectName: "categoryDropdown"
                    Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                    labelText: "Categoria"
                    hintText: "Selecione uma categoria"
                    items: ctrl.categories
                    value: ctrl.categoryValue
                    enabled: false
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                    labelText: "Grato por"
                    hintText: "Escreva aqui o testemunho..."
                    helperText: "No mínimo 6 caracteres"
                    maxLength: 512
                    minLines: 3
                    maxLines: 12
                    text: ctrl.description
                    enabled: false
                }
                SwitchRow {
                    objectName: "publicSwitch"
                    Layout.fillWidth: true; Layout.leftMargin: 24; Layout.rightMargin: 24
                    title: "Tornar público?"
                    line: "Caso contrário ficará disponível apenas para membros autorizados da igreja."
                    checked: ctrl.isPublic
                    onToggled: (on) => ctrl.isPublic = on
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { objectName: "saveButton"; width: parent ? parent.width : implicitWidth; label: "Salvar testemunho"
                      onClicked: ctrl.save() }
        }
    }
}
