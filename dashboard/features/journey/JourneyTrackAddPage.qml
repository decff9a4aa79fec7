import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey

// A new journey track; it closes with the created track.
Item {
    id: page
    objectName: "journeyTrackAddPage"

    JourneyTrackFormController { id: trackForm; record: undefined }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Nova Jornada" }
        body: Item {
            JourneyTrackForm {
                anchors.fill: parent
                visible: !trackForm.saving
                form: trackForm
                coverHint: "Proporção sugerida: 4x3"
                coverRatio: 4 / 3
            }
            VBusyIndicator { anchors.centerIn: parent; running: trackForm.saving; visible: running }
        }
        bottomBar: SaveBar { enabledSave: !trackForm.saving; onSave: trackForm.save() }
    }

    Component.onCompleted: trackForm.initLoading()
}
