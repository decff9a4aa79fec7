import QtQuick
import Velmar.Dashboard.Media

// The church's sermons, or one channel's (the "Pregações" section of the channel's page).
Item {
    id: page
    objectName: "sermonDashboardPage"
    required property var record
    property bool section: false

    SermonDashboardPageController { id: ctrl; record: page.record; section: page.section }

    MediaCatalogueList {
        anchors.fill: parent
        page: ctrl
        showsChurchHeader: !ctrl.hasChannel && !ctrl.section
        title: "Pregações"
        emptyTitle: "Nenhuma pregação encontrada"
        newLabel: "Nova"
        intro: ctrl.channelTitle !== "" ? banner : null
        introAboveChips: true
        columns: [{ title: "Título", role: "title", width: 220 },
                  { title: "Descrição", role: "description", width: 320 },
                  { title: "Status", role: "visibility", width: 90, icon: true, align: "center" }]
        card: MediaCard {
            coverUrl: record ? ctrl.coverOf(record.imgSquare) : ""
            title: record ? record.title : ""
            isPublic: !!record && record.visibility === true
            lines: [{ text: record ? record.description : "", maxLines: 2 }]
        }
        onOpenRequested: (record, row) => ctrl.open(row, record.id)
        onCreateRequested: ctrl.create()
    }
    Component { id: banner; ChannelBanner { heading: "Pregações do canal"; channelTitle: ctrl.channelTitle } }

    Component.onCompleted: ctrl.initState()
}
