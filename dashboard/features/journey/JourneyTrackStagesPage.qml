import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey
import Velmar.Theme

// The "Etapas" section of a track: its stages in order, the new stage and each stage's details.
VScaffold {
    id: root
    objectName: "journeyTrackStagesPage"
    required property var track

    JourneyTrackStagesPageController { id: ctrl; track: root.track }

    appBar: VAppBar { title: "Etapas"; automaticallyImplyLeading: false; titleSpacing: 16 }
    body: Item {
        VBusyIndicator {
            anchors.centerIn: parent
            running: ctrl.stages.model.loading && ctrl.stages.model.count === 0
            visible: running
        }
        VScrollView {
            anchors.fill: parent
            visible: !(ctrl.stages.model.loading && ctrl.stages.model.count === 0)
            Column {
                width: parent.width
                topPadding: 2
                OrderedCards {
                    x: 16
                    width: parent.width - 32
                    list: ctrl.stages
                    emptyTitle: "Nenhuma etapa cadastrada"
                    emptyText: "Adicione etapas para detalhar esta jornada"
                    emptyButton: true
                    addLabel: "Adicionar Etapa"
                    countText: (record) => ctrl.stepsText(record.steps)
                    onOpened: (record, row) => ctrl.editStage(row, record.id)
                    onAddRequested: ctrl.addStage()
                }
                Item { width: 1; height: 86 }
            }
        }
    }
    floatingActionButton: RoundButton {
        objectName: "addStageButton"
        visible: !ctrl.stages.model.loading
        radius: 16
        padding: 16
        contentItem: Row {
            spacing: 8
            VIcon { name: "plus"; size: 20; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "Adicionar Etapa"; color: Theme.onPrimaryContainer; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        background: Rectangle { radius: 16; color: Theme.primaryContainer }
        onClicked: ctrl.addStage()
    }

    Component.onCompleted: ctrl.initState()
}
