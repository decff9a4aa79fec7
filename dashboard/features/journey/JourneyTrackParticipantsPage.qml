import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Journey

// The "Participantes" section of a track: its app bar only. The participants' progress is
// loaded into the section's state; the records carry only the person's id and the track's own
// title, so rows made of them would all read the same.
VScaffold {
    id: root
    objectName: "journeyTrackParticipantsPage"
    required property var track

    readonly property alias controller: ctrl
    JourneyTrackParticipantsPageController { id: ctrl; track: root.track }

    appBar: VAppBar { title: "Participantes"; automaticallyImplyLeading: false; titleSpacing: 16 }
    body: Item {}

    Component.onCompleted: ctrl.initState()
}
