import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Ministry
import Velmar.Theme

// A new ministry or an existing one to edit or delete.
Item {
    id: page
    objectName: "ministryDetailsPage"
    required property var record

    MinistryDetailsPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes do Ministério"
            ToolButton {
                objectName: "deleteMinistryButton"
                visible: ctrl.editing
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                VTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    objectName: "subtitleField"
                    Layout.fillWidth: true
                    labelText: "Subtítulo (opcional)"
                    text: ctrl.subtitle
                    onChanged: (t) => ctrl.subtitle = t
                }
                VTextField {
                    objectName: "contentField"
                    Layout.fillWidth: true
                    labelText: "Sobre o ministério"
                    minLines: 3
                    maxLines: 5
                    text: ctrl.content
                    onChanged: (t) => ctrl.content = t
                }
                SelectImageWidget {
                    id: coverPicker
                    Layout.fillWidth: true
                    Layout.margins: 24
                    type: "ministry"
                    typeProfile: "church"
                    title: "Capa (Opcional)"
                    subtitle: "Proporção sugerida: 5x3"
                    aspectRatio: 5 / 3
                    borderRadius: 16
                    initialUrl: ctrl.image
                }
                // None while a new upload runs, the address once it is done.
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { ctrl.image = url || "" }
                }
                VText { text: "Dados de contato"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                VTextField {
                    objectName: "emailField"
                    Layout.fillWidth: true
                    labelText: "Email (opcional)"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    text: ctrl.email
                    onChanged: (t) => ctrl.email = t
                }
                Item { Layout.preferredHeight: 10 }
                VText { Layout.alignment: Qt.AlignHCenter; text: "Telefone do ministério"; color: Theme.onSurface }
                VPhoneField {
                    id: phoneField
                    objectName: "phoneField"
                    Layout.fillWidth: true
                    hintText: "(00) 0000 0000"
                    onPhoneChanged: (international, valid) => {
                        ctrl.phone = international
                        ctrl.phoneTyped = phoneField.text
                        ctrl.phoneValid = valid
                    }
                }
                VText { text: "Visibilidade"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                SwitchRow {
                    objectName: "publishSwitch"
                    Layout.fillWidth: true
                    title: "Publicar?"
                    line: "Caso desmarcado, será salvo como rascunho."
                    checked: ctrl.visibility
                    onToggled: (on) => ctrl.visibility = on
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
                onClicked: ctrl.save()
            }
        }
    }

    Component.onCompleted: {
        ctrl.initLoading()
        if (ctrl.initialPhone !== "") phoneField.setPhone(ctrl.initialPhone)
    }
}
