import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Prayer

// "Orações": the church's prayer requests as cards or a table, with the status chips and the
// favourite pin. Entry 0 of the prayer module's shell.
Item {
    id: page
    objectName: "prayerListPage"

    PrayerListPageController { id: ctrl }

    ModuleHomeShellState { id: where }
    Component.onCompleted: ctrl.initState()

    ModuleListView {
        anchors.fill: parent
        controller: ctrl.list
        title: "Orações"
        showsBack: !where.embedded
        emptyTitle: "Nenhuma oração"
        emptyText: ctrl.emptyText
        columns: [{ title: "Nome", role: "userName", width: 150 }, { title: "Motivo", role: "title", width: 250 },
                  { title: "Data", role: "createdText", width: 170 }, { title: "Status", role: "prayed", width: 90, align: "center", icon: true }]
        barActions: ToolButton {
            objectName: "favoritePin"
            ToolTip.visible: hovered
            ToolTip.text: "Fixar no início"
            contentItem: VIcon { name: ctrl.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
            onClicked: ctrl.toggleFavorite()
        }
        card: Rectangle {
            id: prayerCard
            property var record
            property int index
            implicitHeight: Math.max(84, content.implicitHeight + 24)
            radius: 15
            color: Theme.primaryContainer
            Column {
                id: content
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Row {
                    width: parent.width
                    spacing: 8
                    VIcon {
                        name: prayerCard.record && prayerCard.record.prayed ? "EvaIcons.checkmarkCircle2Outline" : "EvaIcons.closeSquareOutline"
                        size: 20
                        color: Theme.onPrimaryContainer
                    }
                    VText { width: parent.width - 28; maxLines: 2; text: prayerCard.record ? prayerCard.record.userName : ""; font.bold: true; color: Theme.onPrimaryContainer }
                }
                VText { width: parent.width; maxLines: 2; text: prayerCard.record ? prayerCard.record.title : ""; color: Theme.onPrimaryContainer }
                VText { text: prayerCard.record ? "Atualizado em " + prayerCard.record.updatedText : ""; color: Theme.onPrimaryContainer }
            }
        }
        onOpenRequested: (record, row) => ctrl.open(row)
    }
}
