import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Documents
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Document
import Velmar.Theme

// A new document, or one to edit, view or remove; a system document is read-only.
Item {
    id: page
    objectName: "documentDetailsPage"
    required property var record

    DocumentDetailsPageController {
        id: ctrl
        record: page.record
        onFocusRequested: (field) => field === "title" ? titleField.forceActiveFocus() : descriptionField.forceActiveFocus()
        onViewReady: (address) => VModal.openModalPage(viewer, { address: address })
    }
    readonly property string readOnlyNote: ctrl.isSystemDocument ? "(Somente leitura)" : ""

    Component {
        id: viewer
        VScaffold {
            id: sheet
            property string address
            signal closeRequested()
            implicitWidth: 720
            implicitHeight: 640
            appBar: VAppBar {
                title: "Documento"
                automaticallyImplyLeading: false
                leading: Component { ToolButton { onClicked: sheet.closeRequested(); contentItem: VIcon { name: "close"; size: 20 } } }
                ToolButton {
                    objectName: "openExternally"
                    contentItem: VIcon { name: "externalLinkOutline"; size: 20 }
                    onClicked: ctrl.openExternally(sheet.address)
                }
            }
            body: DocumentPageViewerCloud { file: ({ url: sheet.address }) }
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes"
            ToolButton {
                objectName: "deleteButton"
                visible: ctrl.editing && !ctrl.isSystemDocument
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
            ToolButton {
                objectName: "helpButton"
                visible: !ctrl.editing || ctrl.isSystemDocument
                contentItem: VIcon { name: "questionMarkCircleOutline"; size: 22 }
                onClicked: VModal.showHelperText("Adicione e organize documentos importantes da sua igreja, como atas, contratos ou outros arquivos que os membros possam precisar acessar.", "Documentos")
            }
        }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                Rectangle {
                    objectName: "systemNotice"
                    visible: ctrl.isSystemDocument
                    Layout.fillWidth: true
                    Layout.preferredHeight: note.implicitHeight + 24
                    radius: 12
                    color: Theme.primaryContainer
                    border.color: Theme.primary
                    Row {
                        id: note
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        VIcon { name: "infoOutline"; size: 20; color: Theme.primary }
                        VText { text: "Este é um documento do sistema e não pode ser editado."; color: Theme.primary }
                    }
                }
                VTextField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título " + page.readOnlyNote
                    hintText: "Título do documento"
                    maxLength: 100
                    enabled: !ctrl.isSystemDocument
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    id: descriptionField
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição (Opcional) " + page.readOnlyNote
                    hintText: "Descrição do documento"
                    minLines: 3
                    maxLength: 1024
                    enabled: !ctrl.isSystemDocument
                    text: ctrl.description
                    onChanged: (t) => ctrl.description = t
                }
                FileUploader {
                    objectName: "fileUploader"
                    visible: !ctrl.editing
                    Layout.fillWidth: true
                    type: "document"
                    typeProfile: "church"
                    isPrivate: true
                    category: "document"
                    maxFiles: 1
                    label: "Fazer upload de Arquivo"
                    uploadedAction: (urls) => ctrl.takeUploads(urls)
                }
                VButton {
                    objectName: "viewDocument"
                    visible: ctrl.editing
                    Layout.alignment: Qt.AlignHCenter
                    label: "Visualizar documento"
                    onClicked: ctrl.viewDocument()
                }
                VText {
                    visible: ctrl.editing
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    font.pixelSize: VType.bodySmall
                    color: Theme.onSurfaceVariant
                    text: "A visualização do documento estará disponível por 5 minutos. Se você já estiver com o documento aberto, poderá continuar acessando normalmente. No entanto, se tentar abrir o link após esse período, ele não funcionará mais, sendo necessário gerar um novo link."
                }
                VText { text: "Tags"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                VText { Layout.fillWidth: true; text: "Adicione tags para organizar e facilitar a busca do documento."; color: Theme.onSurfaceVariant }
                RowLayout {
                    Layout.fillWidth: true
                    VTextField {
                        objectName: "tagField"
                        Layout.fillWidth: true
                        hintText: "Adicione uma tag"
                        maxLength: 32
                        counterText: ""
                        errorText: ctrl.tagError
                        enabled: !ctrl.isSystemDocument
                        text: ctrl.tagInput
                        onChanged: (t) => ctrl.tagInput = t
                    }
                    ToolButton {
                        objectName: "addTag"
                        enabled: !ctrl.isSystemDocument
                        contentItem: VIcon { name: "plus"; size: 22 }
                        onClicked: ctrl.addTag()
                    }
                }
                VText {
                    Layout.alignment: Qt.AlignRight
                    font.pixelSize: VType.bodySmall
                    color: ctrl.tagInput.length > 32 ? Theme.error : Theme.onSurfaceVariant
                    text: ctrl.tagInput.length + "/32"
                }
                Flow {
                    objectName: "tagChips"
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: ctrl.tags
                        Rectangle {
                            id: tag
                            required property string modelData
                            required property int index
                            height: 32
                            width: chipRow.implicitWidth + 24
                            radius: 8
                            color: Theme.secondaryContainer
                            Row {
                                id: chipRow
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                VText { text: tag.modelData; color: Theme.onSecondaryContainer }
                                VIcon {
                                    visible: !ctrl.isSystemDocument
                                    name: "close"
                                    size: 16
                                    color: Theme.onSecondaryContainer
                                    TapTarget { objectName: "removeTagKeys"; onActivated: ctrl.removeTag(tag.index) }
                                }
                            }
                        }
                    }
                }
                VText {
                    objectName: "tagCount"
                    font.pixelSize: VType.bodySmall
                    color: ctrl.tags.length >= 10 ? Theme.error : Theme.onSurfaceVariant
                    text: ctrl.tags.length + "/10 tags"
                }
                ColumnLayout {
                    visible: ctrl.editing
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    spacing: 8
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    VText { text: ctrl.createdText; color: Theme.onSurface }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    VText { text: ctrl.updatedText; color: Theme.onSurface }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                    VText { text: ctrl.mimeTypeText; color: Theme.onSurface }
                    Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }
                }
                Item { Layout.preferredHeight: 36 }
            }
        }
        bottomBar: VBottomAppBar {
            visible: !ctrl.isSystemDocument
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

    Component.onCompleted: ctrl.initLoading()
}
