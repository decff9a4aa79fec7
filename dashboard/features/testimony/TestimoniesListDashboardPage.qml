import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Testimony

// "Testemunhos": the church's testimonies as cards or a table, with the visibility chips, the
// favourite pin and "Novo". Entry 0 of the testimony module's shell.
Item {
    id: page
    objectName: "testimoniesListPage"

    TestimoniesListPageController { id: ctrl }

    ModuleHomeShellState { id: where }
    Component.onCompleted: ctrl.initState()

    ModuleListView {
        anchors.fill: parent
        controller: ctrl.list
        title: "Testemunhos"
        showsBack: !where.embedded
        emptyTitle: "Nenhum testemunho encontrado"
        emptyText: ctrl.emptyText
        newLabel: "Novo"
        columns: [{ title: "Pessoa", role: "userName", width: 200 }, { title: "Categoria", role: "categoryLabel", width: 140 },
                  { title: "Enviado em", role: "createdText", width: 160 },
                  { title: "Público", role: "visibility", width: 90, align: "center", icon: true },
                  { title: "Celebrado", role: "approved", width: 100, align: "center", icon: true }]
        barActions: ToolButton {
            objectName: "favoritePin"
            ToolTip.visible: hovered
            ToolTip.text: "Fixar no início"
            contentItem: VIcon { name: ctrl.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
            onClicked: ctrl.toggleFavorite()
        }
        card: Rectangle {
            id: testimonyCard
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
                        name: testimonyCard.record && testimonyCard.record.visibility ? "EvaIcons.checkmarkCircle2Outline" : "EvaIcons.closeSquareOutline"
                        size: 20
                        color: Theme.onPrimaryContainer
                    }
                    VText { width: parent.width - 28; maxLines: 2; text: testimonyCard.record ? testimonyCard.record.categoryLabel : ""; font.bold: true; color: Theme.onPrimaryContainer }
                }
                VText { width: parent.width; maxLines: 2; text: testimonyCard.record ? "por " + testimonyCard.record.userName : ""; color: Theme.onPrimaryContainer }
                VText { text: testimonyCard.record ? testimonyCard.record.createdText : ""; color: Theme.onPrimaryContainer }
            }
        }
        onOpenRequested: (record, row) => ctrl.open(row)
        onCreateRequested: ctrl.create()
    }
}
