import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Journey

// One journey track: its sections "Detalhes", "Etapas", "Participantes" and "Relatórios", each
// built the first time it is chosen and kept while the page lives.
Item {
    id: page
    objectName: "journeyTrackDetailsPage"
    required property var record

    JourneyTrackDetailsPageController { id: ctrl; record: page.record }
    ModuleHomeShellState { id: shell }

    Component { id: detailsSection; JourneyTrackCrudPage { track: ctrl.track } }
    Component { id: stagesSection; JourneyTrackStagesPage { track: ctrl.track } }
    Component { id: participantsSection; JourneyTrackParticipantsPage { track: ctrl.track } }
    Component { id: reportsSection; JourneyTrackReportsPage {} }

    // The sections are built once the page has its track, so each starts from it.
    Loader {
        anchors.fill: parent
        active: ctrl.track !== undefined && ctrl.track !== null
        sourceComponent: sectionsComponent
    }
    Component {
        id: sectionsComponent
        VScaffold {
        objectName: "trackScaffold"
        header: ChurchHeaderSlot {
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        leadingPanel: Item { implicitWidth: 0 }
        border: shell.embedded ? "hidden" : "automatic"
        menuType: "dynamic"
        menuSide: "show"
        borderRadius: 16
        selectedIndex: ctrl.selectedIndex
        selectDestination: (index) => ctrl.selectedIndex = index
        destinations: [
            MenuItemDestination { label: "Detalhes"; icon: "EvaIcons.editOutline"; widget: detailsSection },
            MenuItemDestination { label: "Etapas"; icon: "EvaIcons.listOutline"; widget: stagesSection },
            MenuItemDestination { label: "Participantes"; icon: "EvaIcons.peopleOutline"; widget: participantsSection },
            MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.barChartOutline"; widget: reportsSection }
        ]
        }
    }

    Component.onCompleted: ctrl.initState()
}
