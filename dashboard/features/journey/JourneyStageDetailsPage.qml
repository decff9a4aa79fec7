import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey
import Velmar.Theme

// A stage of a track: its form, saved or deleted under the loading overlay, and its steps.
Item {
    id: page
    objectName: "journeyStageDetailsPage"
    required property var record

    JourneyStagePageController { id: stageForm; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes da Etapa"
            ToolButton {
                objectName: "deleteStageButton"
                ToolTip.visible: hovered
                ToolTip.text: "Remover"
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover esta etapa?", {
                    description: "Ao deletar, você não terá mais acesso a esta etapa e todos os seus passos.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) stageForm.remove() })
            }
        }
        body: VScrollView {
            Column {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                topPadding: 8
                spacing: 24
                JourneyStageForm { width: parent.width; form: stageForm }
                VBusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: stageForm.steps.model.loading && stageForm.steps.model.count === 0
                    visible: running
                }
                Column {
                    width: parent.width
                    spacing: 16
                    visible: !(stageForm.steps.model.loading && stageForm.steps.model.count === 0)
                    VText { text: "Passos"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                    OrderedCards {
                        x: 8
                        width: parent.width - 16
                        list: stageForm.steps
                        emptyTitle: "Nenhum passo cadastrado"
                        emptyText: "Adicione passos para detalhar esta etapa"
                        onOpened: (record, row) => stageForm.editStep(row, record.id)
                    }
                    VButton {
                        objectName: "addStepButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        leadingIcon: "plus"
                        label: "Adicionar Passo"
                        onClicked: stageForm.addStep()
                    }
                }
                Item { width: 1; height: 86 }
            }
        }
        bottomBar: SaveBar { onSave: stageForm.save() }
    }

    Component.onCompleted: stageForm.initLoading()
}
