import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Journey
import Velmar.Theme

// The "Participantes" section of a track: who follows it, 30 at a time.
VScaffold {
    id: root
    objectName: "journeyTrackParticipantsPage"
    required property var track

    JourneyTrackParticipantsPageController { id: ctrl; track: root.track }

    appBar: VAppBar { title: "Participantes"; automaticallyImplyLeading: false; titleSpacing: 16 }
    body: VScrollView {
        Column {
            width: parent.width
            spacing: 8
            topPadding: 8
            VBusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: ctrl.participants.model.loading && ctrl.participants.model.count === 0
                visible: running
            }
            Repeater {
                model: ctrl.participants.model
                delegate: Rectangle {
                    id: row
                    required property var record
                    x: 16
                    width: parent.width - 32
                    height: 64
                    radius: 12
                    color: Theme.surfaceContainerLow
                    Column {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        VText { width: parent.width; text: row.record.title; font.bold: true; color: Theme.onSurface; maxLines: 1 }
                        VText {
                            width: parent.width
                            maxLines: 1
                            color: Theme.onSurfaceVariant
                            text: [ctrl.enrolledText(row.record.enrolledAt), row.record.completed === "true" ? "Concluída" : "Em andamento"]
                                  .filter(t => t !== "").join(" · ")
                        }
                    }
                }
            }
            VButton {
                objectName: "loadMoreParticipants"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: ctrl.participants.canLoadMore && !ctrl.participants.model.loading
                label: "Carregar mais"
                onClicked: ctrl.participants.fetchMore()
            }
            Item { width: 1; height: 24 }
        }
    }

    Component.onCompleted: ctrl.initState()
}
