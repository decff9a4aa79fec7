import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey

// A new stage of a track; it closes with the created stage.
Item {
    id: page
    objectName: "journeyStageAddPage"
    required property var record

    JourneyStagePageController { id: stageForm; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Nova Etapa" }
        body: Item {
            VScrollView {
                anchors.fill: parent
                visible: !stageForm.saving
                Column {
                    width: Math.min(parent.width - 32, 720)
                    x: (parent.width - width) / 2
                    topPadding: 8
                    JourneyStageForm { width: parent.width; form: stageForm }
                    Item { width: 1; height: 86 }
                }
            }
            VBusyIndicator { anchors.centerIn: parent; running: stageForm.saving; visible: running }
        }
        bottomBar: SaveBar { enabledSave: !stageForm.saving; onSave: stageForm.save() }
    }

    Component.onCompleted: stageForm.initLoading()
}
