import QtQuick
import Velmar.Dashboard.Media

// The church's podcasts.
Item {
    id: page
    objectName: "podcastsDashboardPage"

    PodcastsDashboardPageController { id: ctrl }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        title: "Podcasts"
        emptyTitle: "Nenhum podcast encontrado"
        newLabel: "Novo"
        columns: [{ title: "Episódios", role: "episodes", width: 110, button: true, icon: true, align: "center" },
                  { title: "Título", role: "title", width: 200 },
                  { title: "Descrição", role: "description", width: 300 },
                  { title: "Status", role: "visibility", width: 90, icon: true, align: "center" }]
        cellIconFor: (role, value) => role === "episodes" ? { name: "EvaIcons.listOutline" } : null
        card: MediaCard {
            coverUrl: record && record.cover ? record.cover : ""
            title: record ? record.title : ""
            isPublic: !!record && record.visibility === true
            lines: [{ text: record ? record.description : "", maxLines: 2 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCellTapped: (record, row, role) => ctrl.openEpisodes(row, record.id)
        onCreateRequested: ctrl.create()
    }

    Component.onCompleted: ctrl.initState()
}
