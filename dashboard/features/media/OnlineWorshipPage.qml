import QtQuick
import Velmar.Dashboard.Media
import Velmar.Theme

// The church's online worship services; "Ativos" are the published ones.
Item {
    id: page
    objectName: "onlineWorshipPage"

    OnlineWorshipPageController { id: ctrl }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        title: "Cultos Online"
        emptyTitle: "Nenhum culto encontrado"
        newLabel: "Adicionar Culto"
        publicColor: Theme.primary
        columns: [{ title: "Título", role: "title", width: 150 },
                  { title: "Link", role: "link", width: 250, wrap: true },
                  { title: "Status", role: "visibility", width: 90, icon: true, align: "center" }]
        card: MediaCard {
            // A cover the record carries keeps its area even when empty.
            keepsCoverSlot: !!record && record.cover !== null && record.cover !== undefined
            coverUrl: record && record.cover ? record.cover : ""
            title: record ? record.title : ""
            titleLines: 2
            isPublic: !!record && record.visibility === true
            lines: [{ text: record ? record.link : "", maxLines: 1 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCreateRequested: ctrl.create()
    }

    Component.onCompleted: ctrl.initState()
}
