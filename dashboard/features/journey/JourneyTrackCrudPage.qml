import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey

// The "Detalhes" section of a track: its form, saved or deleted under the loading overlay.
VScaffold {
    id: root
    objectName: "journeyTrackCrudPage"
    required property var track

    JourneyTrackFormController { id: trackForm; record: root.track }

    appBar: VAppBar {
        title: "Detalhes da Jornada"
        ToolButton {
            objectName: "deleteTrackButton"
            ToolTip.visible: hovered
            ToolTip.text: "Remover"
            contentItem: VIcon { name: "trash2Outline"; size: 22 }
            onClicked: VModal.showVDialog("Deseja remover esta jornada?", {
                description: "Ao deletar, você não terá mais acesso a esta jornada, suas etapas e passos.",
                buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                          { label: "Sim, remover", value: true, primary: true }]
            }, function (answer) { if (answer === true) trackForm.remove() })
        }
    }
    body: JourneyTrackForm {
        form: trackForm
        coverHint: "Proporção sugerida: 1x1"
        coverRatio: 1
    }
    bottomBar: SaveBar { onSave: trackForm.save() }

    Component.onCompleted: trackForm.initLoading()
}
