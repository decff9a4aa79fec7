import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Media
import Velmar.Theme

// The screen of a media list page: the church header on wide windows (not inside a details
// page or a channel), the module list, and for a list shown as a section a retry box after a
// failed first page.
Item {
    id: root
    required property MediaListPage page
    property alias title: list.title
    property alias subtitle: list.subtitle
    property alias columns: list.columns
    property alias cellText: list.cellText
    // The status column's public icon colour (the theme's green unless the page sets another).
    property color publicColor: Theme.greenColor
    // Icons of the page's own icon columns: function(role, value) -> { name, color } or null.
    property var cellIconFor: null
    property alias card: list.card
    property alias intro: list.intro
    property alias introAboveChips: list.introAboveChips
    property alias newLabel: list.newLabel
    property string emptyTitle
    property bool showsChurchHeader: !page.section
    signal openRequested(var record, int row)
    signal cellTapped(var record, int row, string role)
    signal createRequested()

    ModuleHomeShellState { id: shell }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: root.showsChurchHeader && shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        ModuleListView {
            id: list
            width: parent.width
            height: parent.height - header.height
            controller: root.page.list
            emptyTitle: root.emptyTitle
            emptyText: root.page.emptyText
            showsBack: !root.page.section
            cellIcon: (role, value) => {
                const own = root.cellIconFor ? root.cellIconFor(role, value) : null
                if (own) return own
                return value === true ? { name: "EvaIcons.globe2Outline", color: root.publicColor }
                                      : { name: "EvaIcons.lockOutline", color: Theme.error }
            }
            onOpenRequested: (record, row) => root.openRequested(record, row)
            onCellTapped: (record, row, role) => root.cellTapped(record, row, role)
            onCreateRequested: root.createRequested()
        }
    }
    BoxTryAgain {
        objectName: "mediaListRetry"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        visible: root.page.section && root.page.list.firstPageFailed && !root.page.list.model.loading
        message: root.page.list.model.error
        onRetry: root.page.list.retry()
    }
}
