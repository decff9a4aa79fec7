import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Media

// A channel: "Detalhes" and, for an existing one, its "Playlists" and "Pregações".
Item {
    id: page
    objectName: "channelDetailsPage"
    required property var record

    MediaSectionsController { id: sections; record: page.record; kind: "Channel" }
    ModuleHomeShellState { id: shell }

    Component { id: detailsSection; ChannelDetailsCrudPage { channel: sections.editedRecord } }
    Component {
        id: playlistsSection
        PlaylistsDashboardPage { record: sections.editedRecord; section: true }
    }
    Component {
        id: sermonsSection
        SermonDashboardPage { record: sections.editedRecord; section: true }
    }

    VScaffold {
        objectName: "channelSections"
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
        destinations: sections.hasRecord ? [detailsItem, playlistsItem, sermonsItem] : [detailsItem]
    }
    MenuItemDestination { id: detailsItem; label: "Detalhes"; icon: "EvaIcons.editOutline"; widget: detailsSection }
    MenuItemDestination { id: playlistsItem; label: "Playlists"; icon: "EvaIcons.listOutline"; widget: playlistsSection }
    MenuItemDestination { id: sermonsItem; label: "Pregações"; icon: "EvaIcons.bookOpenOutline"; widget: sermonsSection }

    Component.onCompleted: sections.initState()
}
