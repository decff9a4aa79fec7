import QtQuick
import Velmar.Dashboard.Media

// The church's online radios.
Item {
    id: page
    objectName: "onlineRadioHomePage"

    OnlineRadioHomePageController { id: ctrl }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        title: "Rádios Online"
        emptyTitle: "Nenhum rádio encontrado"
        newLabel: "Novo"
        columns: [{ title: "Título", role: "title", width: 200 },
                  { title: "Descrição", role: "description", width: 300 },
                  { title: "Status", role: "visibility", width: 90, icon: true, align: "center" }]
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
