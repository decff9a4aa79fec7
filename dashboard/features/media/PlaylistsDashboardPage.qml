import QtQuick
import Velmar.Dashboard.Media

// The church's playlists, or one channel's (the "Playlists" section of the channel's page).
Item {
    id: page
    objectName: "playlistsDashboardPage"
    required property var record
    property bool section: false

    PlaylistsDashboardPageController { id: ctrl; record: page.record; section: page.section }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        showsChurchHeader: !ctrl.hasChannel && !ctrl.section
        title: "Playlists"
        emptyTitle: "Nenhuma playlist encontrada"
        newLabel: "Nova"
        intro: ctrl.channelTitle !== "" ? banner : null
        introAboveChips: true
        columns: [{ title: "Título", role: "title", width: 200 },
                  { title: "Descrição", role: "description", width: 300 },
                  { title: "Visibilidade", role: "visibility", width: 110, icon: true, align: "center" },
                  { title: "Canal", role: "channel", width: 180 }]
        cellText: (role, value) => {
            if (role === "channel") return value && value.title ? value.title : ""
            return value === undefined || value === null ? "" : String(value)
        }
        card: MediaCard {
            coverUrl: record && record.cover ? record.cover : ""
            title: record ? record.title : ""
            isPublic: !!record && record.visibility === true
            lines: [{ text: "Canal: " + (record && record.channel ? record.channel.title : ""), maxLines: 1 },
                    { text: record && record.description ? record.description : "", maxLines: 2 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCreateRequested: ctrl.create()
    }
    Component { id: banner; ChannelBanner { heading: "Playlists do canal"; channelTitle: ctrl.channelTitle } }

    Component.onCompleted: ctrl.initState()
}
