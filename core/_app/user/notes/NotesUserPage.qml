import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.App.User.Member
import Velmar.App.User.Notes

// "Anotações": the member's notes as a list or a grid, with "Adicionar".
Item {
    id: page
    objectName: "notesUserPage"

    NotesUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        id: screen
        anchors.fill: parent
        controller: ctrl
        title: "Anotações"
        titleShown: true
        showsHelp: false
        grid: ctrl.list.gridView
        gridBreakpoints: ctrl.list.gridBreakpoints
        gridCellHeight: 150
        spacing: 16
        emptyContent: EmptyPage {
            objectName: "notesEmptyPage"
            height: 360
            title: "Ops, nenhuma anotação encontrada"
            description: "Tente voltar mais tarde para conferir novas opções."
        }
        delegate: Item {
            id: row
            required property var model
            required property int index
            // While the page swaps its list for the grid, a delegate can briefly belong to neither.
            width: screen.grid ? (GridView.view ? GridView.view.cellWidth : 0) : (ListView.view ? ListView.view.width : 0)
            height: screen.grid ? (GridView.view ? GridView.view.cellHeight : 0) : card.implicitHeight
            NoteCardBasicWidget {
                id: card
                objectName: "noteCard_" + row.model.id
                note: row.model.record === undefined ? {} : ({ dateText: row.model.dateText, hasTitle: row.model.hasTitle,
                                                          title: row.model.title, content: row.model.content })
                isGrid: screen.grid
                width: Math.min(parent.width - (screen.grid ? 10 : 32), screen.grid ? 300 : 420)
                height: screen.grid ? parent.height - 10 : implicitHeight
                anchors.horizontalCenter: parent.horizontalCenter
                onTapped: ctrl.open(row.index)
            }
        }
        barAction: ToolButton {
            objectName: "viewToggle"
            ToolTip.visible: hovered
            ToolTip.text: ctrl.list.gridView ? "Visualizar em lista" : "Visualizar em grid"
            contentItem: VIcon { name: ctrl.list.gridView ? "EvaIcons.listOutline" : "EvaIcons.gridOutline"; size: 22; color: Theme.onSurface }
            onClicked: ctrl.list.toggleView()
        }
        floatingActionButton: VButton {
            objectName: "addNoteButton"
            label: "Adicionar"
            leadingIcon: "EvaIcons.plus"
            radius: 16
            minimumHeight: 56
            onClicked: ctrl.create()
        }
    }
}
