import QtQuick
import Velmar.Dashboard.Media
import Velmar.Theme

// One podcast's episodes; also the "Episódios" section of the podcast's page (section: true).
Item {
    id: page
    objectName: "episodesDashboardPage"
    required property var record
    property bool section: false

    EpisodesDashboardPageController { id: ctrl; record: page.record; section: page.section }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        title: "Episódios"
        subtitle: ctrl.podcastLine
        emptyTitle: "Nenhum episódio encontrado"
        newLabel: "Adicionar Episódio"
        publicColor: Theme.primary
        columns: [{ title: "Título", role: "title", width: 200 },
                  { title: "Descrição", role: "description", width: 300 },
                  { title: "Duração", role: "duration", width: 100 },
                  { title: "Status", role: "visibility", width: 90, icon: true, align: "center" }]
        cellText: (role, value) => {
            if (role === "duration") return ctrl.durationCell(value)
            return value === undefined || value === null ? "" : String(value)
        }
        card: MediaCard {
            readonly property bool hasAudio: !!record && !!record.audioFile
            readonly property bool hasVideo: !!record && !!record.videoFile
            mediaIcon: hasAudio || hasVideo ? (record.audioFile === null || record.audioFile === undefined
                                               ? "EvaIcons.videoOutline" : "EvaIcons.headphonesOutline") : ""
            title: record ? record.title : ""
            titleLines: 0
            isPublic: !!record && record.visibility === true
            lines: [{ text: record && record.description ? record.description : "", maxLines: 1 },
                    { text: record ? ctrl.durationLine(record.duration) : "", maxLines: 1 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCreateRequested: ctrl.create()
    }

    Component.onCompleted: ctrl.initState()
}
