import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Media

// A podcast: "Detalhes" and, for an existing one, its "Episódios".
Item {
    id: page
    objectName: "podcastDetailsPage"
    required property var record

    MediaSectionsController { id: sections; record: page.record; kind: "Podcast" }
    ModuleHomeShellState { id: shell }

    Component { id: detailsSection; PodcastDetailsCrudPage { podcast: sections.editedRecord } }
    Component {
        id: episodesSection
        EpisodesDashboardPage { record: sections.editedRecord; section: true }
    }

    VScaffold {
        objectName: "podcastSections"
        anchors.fill: parent
        header: ChurchHeaderSlot {
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        leadingPanel: Item { implicitWidth: 0 }
        menuType: "dynamic"
        menuSide: "show"
        borderRadius: 16
        selectedIndex: sections.selectedIndex
        selectDestination: (index) => sections.selectedIndex = index
        destinations: sections.hasRecord ? [detailsItem, episodesItem] : [detailsItem]
    }
    MenuItemDestination { id: detailsItem; label: "Detalhes"; icon: "EvaIcons.editOutline"; widget: detailsSection }
    MenuItemDestination { id: episodesItem; label: "Episódios"; icon: "EvaIcons.listOutline"; widget: episodesSection }

    Component.onCompleted: sections.initState()
}
