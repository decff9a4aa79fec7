import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Journey
import Velmar.Theme

// A new step of a stage, or an existing one to delete, with its study material tabs.
Item {
    id: page
    objectName: "journeyStepDetailsPage"
    required property var record

    JourneyStepPageController { id: stepForm; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: stepForm.editing ? "Editar Passo" : "Novo Passo"
            ToolButton {
                objectName: "deleteStepButton"
                visible: stepForm.editing
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover este passo?", {
                    description: "Ao deletar, você não terá mais acesso a este passo.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) stepForm.remove() })
            }
        }
        body: Item {
            VScrollView {
                anchors.fill: parent
                visible: !stepForm.saving
                ColumnLayout {
                    id: form
                    width: Math.min(parent.width - 32, 720)
                    x: (parent.width - width) / 2
                    spacing: 12
                    Item { Layout.preferredHeight: 8 }
                    VTextField {
                        objectName: "titleField"
                        Layout.fillWidth: true
                        labelText: "Título"
                        maxLength: 100
                        text: stepForm.title
                        onChanged: (t) => stepForm.title = t
                    }
                    VTextField {
                        objectName: "descriptionField"
                        Layout.fillWidth: true
                        labelText: "Descrição"
                        minLines: 3
                        maxLines: 5
                        maxLength: 1024
                        text: stepForm.description
                        onChanged: (t) => stepForm.description = t
                    }
                    OrderRow {
                        Layout.fillWidth: true
                        text: stepForm.orderText
                        onEdited: (t) => stepForm.orderText = t
                        onMinus: stepForm.decrementOrder()
                        onPlus: stepForm.incrementOrder()
                    }
                    Item { Layout.preferredHeight: 12 }
                    VText { text: "Material de Estudo"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                    TabBar {
                        id: tabs
                        objectName: "materialTabs"
                        Layout.fillWidth: true
                        currentIndex: stepForm.selectedTab
                        onCurrentIndexChanged: stepForm.selectedTab = currentIndex
                        Repeater {
                            model: ["Conteúdo", "Vídeo", "Áudio", "Documento"]
                            // Shares the width, but never below its name: a narrow bar scrolls instead of cutting it.
                            VTabButton {
                                required property string modelData
                                objectName: "tab_" + modelData
                                text: modelData
                                width: Math.max(implicitWidth, form.width / 4)
                            }
                        }
                    }
                    ColumnLayout {
                        visible: stepForm.selectedTab === 0
                        Layout.fillWidth: true
                        spacing: 8
                        VTextField {
                            objectName: "htmlField"
                            Layout.fillWidth: true
                            labelText: "Conteúdo HTML"
                            minLines: 5
                            maxLines: 10
                            text: stepForm.htmlContent
                            onChanged: (t) => stepForm.htmlContent = t
                        }
                        VText { visible: stepForm.htmlContent !== ""; text: "Pré-visualização:"; font.bold: true; color: Theme.onSurface }
                        Rectangle {
                            objectName: "htmlPreview"
                            visible: stepForm.htmlContent !== ""
                            Layout.fillWidth: true
                            implicitHeight: preview.implicitHeight + 32
                            radius: 8
                            color: "transparent"
                            border.color: Theme.outlineVariant
                            // Shown as typed, not rendered.
                            Text {
                                id: preview
                                x: 16
                                y: 16
                                width: parent.width - 32
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                text: stepForm.htmlContent
                                color: Theme.onSurface
                            }
                        }
                    }
                    VTextField {
                        visible: stepForm.selectedTab === 1
                        Layout.fillWidth: true
                        labelText: "URL do Vídeo"
                        hintText: "https://www.youtube.com/watch?v=exemplo"
                        text: stepForm.videoUrl
                        onChanged: (t) => stepForm.videoUrl = t
                    }
                    VTextField {
                        visible: stepForm.selectedTab === 2
                        Layout.fillWidth: true
                        labelText: "URL do Áudio"
                        hintText: "https://exemplo.com.br/audio.mp3"
                        text: stepForm.audioUrl
                        onChanged: (t) => stepForm.audioUrl = t
                    }
                    VTextField {
                        visible: stepForm.selectedTab === 3
                        Layout.fillWidth: true
                        labelText: "URL do Documento"
                        hintText: "https://exemplo.com.br/documento.pdf"
                        text: stepForm.documentUrl
                        onChanged: (t) => stepForm.documentUrl = t
                    }
                    Item { Layout.preferredHeight: 86 }
                }
            }
            VBusyIndicator { anchors.centerIn: parent; running: stepForm.saving; visible: running }
        }
        bottomBar: SaveBar { enabledSave: !stepForm.saving; onSave: stepForm.save() }
    }

    Component.onCompleted: stepForm.initLoading()
}
