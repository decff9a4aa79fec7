import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Presenter.State

// The screen of a member list: the app bar (its title once a record is loaded, the help
// button once loaded), the loading placeholder until the first page, the chip strip, the rows
// with pull-to-refresh, the empty state, "Carregar mais" and a closing gap.
VScaffold {
    id: root
    required property var controller             // a MemberListPage
    readonly property ModuleListController list: controller.list
    property string title
    property bool titleShown: controller.hasRecords  // some pages keep their title while empty
    property Component delegate                  // required property var model; required property int index
    property Component header: null              // above the chips (an illustration and a text)
    property string emptyImage
    property Component emptyContent: null        // the page's own empty state instead of the picture and texts
    property string emptyTitle
    property string emptyText: controller.emptyText
    property bool showsHelp: true
    property bool showsChips: controller.showsChips
    property var chips: list.chipRows.length > 0 ? list.chipRows[0] : []
    property var rows: list.model                // what the rows show (a filtered view of the model)
    property bool showsEmpty: list.showsEmptyState
    property bool showsLoadMore: list.showsLoadMore
    // The first page is in (a refresh shows the placeholder again until it answers).
    property bool loaded: list.loaded && !(list.model.loading && list.model.count === 0 && !showsEmpty)
    property bool pullToRefresh: true
    property real spacing: 0
    property real endGap: 86
    property bool grid: false                    // cards in a grid instead of rows
    property var gridBreakpoints: []
    property real gridCellHeight: 140
    readonly property Flickable view: grid ? gridView : listView
    // A chip was chosen (the list's own chip row unless the page says otherwise).
    property var chipChosen: function (index) { list.selectChip(0, index) }
    property Component barAction: null          // one more app-bar action, before the help button

    appBar: VAppBar {
        id: bar
        title: root.titleShown ? root.title : ""
        Loader { active: root.barAction !== null; sourceComponent: root.barAction }
        // The desktop's refresh stands here: in the list's corner it covers the first row's status.
        ToolButton {
            objectName: "refreshButton"
            visible: root.pullToRefresh && root.loaded
            enabled: !root.list.model.loading
            ToolTip.visible: hovered
            ToolTip.text: "Atualizar (F5)"
            contentItem: VIcon { name: "EvaIcons.refresh"; size: 22; color: Theme.onSurface }
            onClicked: root.controller.refresh()
        }
        ToolButton {
            objectName: "helpButton"
            visible: root.showsHelp && root.loaded
            ToolTip.visible: hovered
            ToolTip.text: "Ajuda"
            contentItem: VIcon { name: "EvaIcons.questionMarkCircleOutline"; size: 22; color: Theme.onSurface }
            onClicked: root.controller.openHelp()
        }
    }
    RowTabOrder { view: root.view }

    body: Item {
        CardLoadingPage {
            objectName: "loadingPlaceholder"
            anchors.fill: parent
            implicitWidth: 0  // filled by its parent: the skeleton's own width measure loops
            theme: 2
            visible: !root.loaded
        }
        ListView {
            id: listView
            objectName: "memberList"
            anchors.fill: parent
            visible: root.loaded && !root.grid
            clip: true
            // Kept while the page is covered by a row's details: dropping it would send every row
            // to the reuse pool and bring the list back at its top.
            model: root.grid ? null : root.rows
            spacing: root.spacing
            // No reuse: a row set aside for reuse is only hidden from drawing and keeps its place
            // in the Tab order, so Tab would land on it out of sight.
            reuseItems: false
            ScrollBar.vertical: ScrollBar {}
            header: listTop
            delegate: root.delegate
            footer: listEnd
            // The header grows once the first page is in (the chips): a view left at its top
            // stays there, instead of keeping its first row in place and hiding the header.
            property real topEdge: 0
            onOriginYChanged: { if (contentY <= topEdge + 0.5) contentY = originY; topEdge = originY }
        }
        GridView {
            id: gridView
            objectName: "memberGrid"
            anchors.fill: parent
            visible: root.loaded && root.grid
            clip: true
            readonly property int columns: KitRules.columnCount(width, root.gridBreakpoints)
            model: root.grid ? root.rows : null
            cellWidth: Math.floor(width / Math.max(columns, 1))
            cellHeight: root.gridCellHeight
            cacheBuffer: 0  // cards are cheap to make; keep only what the window shows
            reuseItems: false  // as in the list
            ScrollBar.vertical: ScrollBar {}
            header: listTop
            delegate: root.delegate
            footer: listEnd
            property real topEdge: 0  // as in the list
            onOriginYChanged: { if (contentY <= topEdge + 0.5) contentY = originY; topEdge = originY }
        }
        Component {
            id: listTop
            Column {
                width: ListView.view ? ListView.view.width : GridView.view.width
                Loader { width: parent.width; active: root.header !== null; sourceComponent: root.header }
                ListView {
                    objectName: "chipStrip"
                    visible: root.showsChips && root.chips.length > 0
                    width: parent.width
                    height: visible ? 56 : 0
                    orientation: ListView.Horizontal
                    spacing: 8
                    leftMargin: 16
                    rightMargin: 16
                    boundsBehavior: Flickable.StopAtBounds
                    // By count: a choice gives new chips, and rebuilt ones would drop the keys the
                    // chosen one held.
                    model: root.chips.length
                    delegate: CardFilter {
                        required property int index
                        readonly property var chip: root.chips[index] || ({})
                        objectName: "chip_" + (chip.label || "")
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        title: chip.label || ""
                        selected: chip.selected === true
                        tapAction: function () { root.chipChosen(index) }
                    }
                }
            }
        }
        Component {
            id: listEnd
            Column {
                width: ListView.view ? ListView.view.width : GridView.view.width
                Loader {
                    objectName: "emptyContent"
                    width: parent.width
                    active: root.showsEmpty && root.emptyContent !== null
                    visible: active
                    sourceComponent: root.emptyContent
                }
                Column {
                    objectName: "emptyState"
                    visible: root.showsEmpty && root.emptyContent === null
                    width: parent.width
                    spacing: 8
                    topPadding: 40
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.emptyImage !== ""
                        source: root.emptyImage
                        width: 120
                        height: 110
                        sourceSize.width: 240; sourceSize.height: 220
                        fillMode: Image.PreserveAspectFit
                    }
                    VText { anchors.horizontalCenter: parent.horizontalCenter; text: root.emptyTitle; font.bold: true
                            font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                    VText { objectName: "emptyText"; x: 24; width: parent.width - 48; textAlign: Text.AlignHCenter
                            text: root.emptyText; color: Theme.onSurfaceVariant }
                }
                Item {
                    objectName: "loadMoreArea"
                    visible: root.showsLoadMore
                    width: parent.width
                    height: visible ? (root.list.model.loading ? 150 : 72) : 0
                    VBusyIndicator { anchors.centerIn: parent; visible: root.list.model.loading; running: visible }
                    VButton {
                        objectName: "loadMoreButton"
                        anchors.centerIn: parent
                        visible: !root.list.model.loading
                        label: "Carregar mais"
                        onClicked: root.list.loadMore()
                    }
                }
                Item { width: 1; height: root.endGap }
            }
        }
        PullToRefresh {
            anchors.fill: parent
            visible: root.pullToRefresh && root.loaded
            flickable: root.grid ? gridView : listView
            refreshing: root.list.model.loading
            showHint: false
            onRefresh: root.controller.refresh()
        }
    }
}
