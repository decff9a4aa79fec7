import QtQuick
import Velmar.Dashboard.Media

// The church's channels.
Item {
    id: page
    objectName: "channelsDashboardPage"

    ChannelsDashboardPageController { id: ctrl }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        title: "Canais"
        emptyTitle: "Nenhum canal encontrado"
        newLabel: "Novo"
        columns: [{ title: "Título", role: "title", width: 200 },
                  { title: "Descrição", role: "description", width: 300 },
                  { title: "Visibilidade", role: "visibility", width: 110, icon: true, align: "center" }]
        card: MediaCard {
            coverUrl: record && record.cover ? record.cover : ""
            title: record ? record.title : ""
            isPublic: !!record && record.visibility === true
            lines: [{ text: record && record.description ? record.description : "", maxLines: 2 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCreateRequested: ctrl.create()
    }

    Component.onCompleted: ctrl.initState()
}
