import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Presenter.State
import Velmar.Theme

// The screen of a church-module list over its ModuleListController: the collapsing pinned app
// bar with the grid/table toggle, the pinned chip band, the cards or the table, "Carregar mais",
// pull (or F5) to refresh, the empty state and the floating "new" button. The page gives the
// card and the table columns and reacts to openRequested / createRequested.
Item {
    id: root
    required property ModuleListController controller
    property string title
    property string subtitle                 // the app bar's second line
    property Component card                  // required property var record; required property int index
    property var columns: []                 // DataTable columns
    property var cellText: null
    property var cellColor: null             // DataTable's text colour per cell
    // DataTable's icon columns; by default a record's state: the check circle in the primary
    // colour, the crossed square in the error colour, named as the page's cards name them.
    property string statusOnIcon: "EvaIcons.checkmarkCircle2Outline"
    property string statusOffIcon: "EvaIcons.closeSquareOutline"
    property var cellIcon: (role, value) => root.statusIcon(value)
    property var cellIcons: null             // DataTable's icon-row columns
    function statusIcon(on) {
        return on ? { name: root.statusOnIcon, color: Theme.primary } : { name: root.statusOffIcon, color: Theme.error }
    }
    property string emptyTitle
    property string emptyText
    property string emptyImage: ""           // "": the kit's empty-list picture
    property real emptyTitleSize: VType.headlineMedium
    property string newLabel
    property real sidePadding: 25
    property real chipBandHeight: 60 * Math.max(controller.chipRows.length, 1)
    property Component barActions: null      // more app-bar actions before the view toggle (a favourite pin), shown once loaded
    property Component intro: null           // a block above the cards or the table (an information card)
    property bool introAboveChips: false     // the block stands with the chips, above them, instead
    property real bandIntroHeight: 0         // what that block takes of the band
    property var rows: controller.model      // what the cards and the table show (a filtered view of the model)
    property int rowCount: controller.model.count
    property bool showsEmpty: controller.showsEmptyState
    property bool showsBack: true            // off when the module is embedded in the church home
    signal openRequested(var record, int row)
    signal cellTapped(var record, int row, string role)   // a DataTable button column
    signal createRequested()

    // Keeps a window-high view over the part of its slot the page shows: moved down the slot,
    // its rows scrolled by as much. When rows arrive (the view shown far down the page), it goes
    // to the row there first, so the view does not build every row on the way.
    component WindowOnSlot: QtObject {
        id: onSlot
        required property Flickable view
        required property Item slot          // a child of the page's content column
        required property Flickable page
        property real rowHeight: 48          // the view's row step
        property real lead: 0                // what the view shows above its first row (a header)
        property int perRow: 1               // records a row holds (cards of a grid row)
        required property int count          // the view's rows (cards or table rows)
        signal jumpTo(int index)             // the view shows that row at its top
        readonly property real top: Math.max(0, Math.min(page.contentY - slot.parent.y - slot.y, slot.height - view.height))
        function follow(jump) {
            view.y = top
            const target = view.originY + top
            if (jump && count > 0) {
                const row = Math.floor(Math.max(0, top - lead) / Math.max(rowHeight, 1))
                jumpTo(Math.min(count - 1, row * perRow))
            }
            view.contentY = target
        }
        onTopChanged: follow(false)
        onCountChanged: follow(true)
        property Connections watch: Connections {
            target: onSlot.view
            function onOriginYChanged() { onSlot.follow(false) }
            function onHeightChanged() { onSlot.follow(false) }
        }
    }

    VCollapsingAppBar {
        id: bar
        // Declared before the list, so Tab goes through the bar (back, actions, chips) before
        // the cards, as they stand on screen; drawn over the list it scrolls under.
        z: 1
        title: root.title
        subtitle: root.subtitle
        showsBack: root.showsBack
        flickable: scroller
        bandHeight: (root.controller.chipRows.length ? root.chipBandHeight : 0) + root.bandIntroHeight
        backgroundColor: Theme.surface
        Row {
            visible: root.controller.loaded
            spacing: 0
            Loader { active: root.barActions !== null; sourceComponent: root.barActions; anchors.verticalCenter: parent.verticalCenter }
            Repeater {
                model: [{ icon: "grid", grid: true }, { icon: "list", grid: false }]
                VToolButton {
                    id: toggle
                    required property var modelData
                    objectName: modelData.grid ? "gridToggle" : "tableToggle"
                    // Level with the taller actions before it, not with the row's top.
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.controller.gridView === modelData.grid // qmllint disable unqualified
                    contentItem: VIcon { name: toggle.modelData.icon; size: 20; color: toggle.checked ? Theme.onPrimary : Theme.onSurface }
                    background: Rectangle {
                        radius: height / 2
                        color: toggle.checked ? Theme.primary : Theme.surfaceContainerHigh
                        FocusRing { shown: toggle.visualFocus; radius: parent.radius + 3 }
                    }
                    // Either segment flips the view, the selected one too.
                    onClicked: root.controller.toggleView() // qmllint disable unqualified
                }
            }
        }
        band: Column {
            Loader {
                id: bandIntro
                objectName: "moduleListBandIntro"
                active: root.introAboveChips && root.intro !== null // qmllint disable unqualified
                visible: active
                x: root.sidePadding // qmllint disable unqualified
                width: bar.width - 2 * root.sidePadding // qmllint disable unqualified
                sourceComponent: root.intro // qmllint disable unqualified
                // The band grows by the block and a gap under it.
                Binding {
                    target: root // qmllint disable unqualified
                    property: "bandIntroHeight"
                    value: bandIntro.active && bandIntro.height > 0 ? bandIntro.height + 8 : 0
                }
            }
            // By count: a choice gives new rows, and rebuilt chips would drop the keys the
            // chosen one held.
            Repeater {
                model: root.controller.chipRows.length // qmllint disable unqualified
                ListView {
                    id: chipRow
                    required property int index
                    readonly property var chips: root.controller.chipRows[index] || [] // qmllint disable unqualified
                    objectName: "chipRow" + index
                    width: bar.width // qmllint disable unqualified
                    height: 60
                    orientation: ListView.Horizontal
                    leftMargin: root.sidePadding // qmllint disable unqualified
                    rightMargin: root.sidePadding // qmllint disable unqualified
                    spacing: 10
                    boundsBehavior: Flickable.StopAtBounds
                    model: chips.length
                    delegate: CardFilter {
                        required property int index
                        readonly property var chip: chipRow.chips[index] || ({})
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        title: chip.label || ""
                        selected: chip.selected === true
                        tapAction: () => root.controller.selectChip(chipRow.index, index)
                    }
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "moduleListScroll"
        anchors.fill: parent
        topMargin: bar.reservedHeight
        contentWidth: width
        // Scrollable even when short, so it can always be pulled.
        contentHeight: Math.max(bodyHeight, height - topMargin + 1)
        // The column lays out no hidden rows: while a pushed page covers this one it shrinks to
        // nothing, and the list would lose its scroll position with it. The list keeps the height
        // it had in sight, and takes the column's again once that is laid out on screen.
        property real bodyHeight: body.implicitHeight
        onVisibleChanged: if (visible) { body.forceLayout(); bodyHeight = body.implicitHeight }
        Connections {
            target: body
            function onImplicitHeightChanged() { if (scroller.visible) scroller.bodyHeight = body.implicitHeight }
        }
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        readonly property bool pulledFar: contentY < -topMargin - 70
        onDraggingChanged: if (!dragging && pulledFar) root.controller.refresh()
        // Lists that load on scrolling ask near their end (the controller decides how near).
        onContentYChanged: root.controller.scrolledTo(contentY + topMargin, contentHeight - height + topMargin)

        Column {
            id: body
            width: scroller.width
            topPadding: 10

            VBusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.controller.refreshing || scroller.pulledFar
                running: visible
            }
            Loader {
                objectName: "moduleListIntro"
                active: root.intro !== null && !root.introAboveChips
                visible: active
                x: root.sidePadding
                width: parent.width - 2 * root.sidePadding
                sourceComponent: root.intro
            }
            Column {
                objectName: "emptyState"
                visible: root.showsEmpty
                width: parent.width
                spacing: 8
                topPadding: 40
                TintedPicture {
                    objectName: "emptyPicture"
                    visible: root.emptyImage === ""
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150; height: 120
                    picture: "empty"
                    tint: Theme.onSurface
                }
                VIcon { visible: root.emptyImage !== ""; anchors.horizontalCenter: parent.horizontalCenter; name: root.emptyImage; size: 150; color: Theme.onSurface }
                VText {
                    width: parent.width - 2 * root.sidePadding
                    anchors.horizontalCenter: parent.horizontalCenter
                    textAlign: Text.AlignHCenter
                    text: root.emptyTitle
                    font.bold: true
                    font.pixelSize: root.emptyTitleSize
                    color: Theme.onSurface
                }
                VText {
                    width: parent.width - 2 * root.sidePadding
                    anchors.horizontalCenter: parent.horizontalCenter
                    textAlign: Text.AlignHCenter
                    text: root.emptyText
                    color: Theme.onSurfaceVariant
                }
            }
            // Cards and table rows exist only for what the window shows (a list can run into the
            // thousands): each view is a window-high list in a slot as tall as all its rows, moved
            // down the slot and scrolled with the page.
            Item {
                id: gridSlot
                objectName: "moduleGrid"
                readonly property int columns: Math.max(1, KitRules.columnCount(width, root.controller.gridBreakpoints))
                readonly property int rowsOfCards: Math.ceil(root.rowCount / columns)
                visible: root.controller.gridView && root.rowCount > 0
                width: parent.width - 2 * root.sidePadding
                x: root.sidePadding
                height: visible ? Math.max(0, rowsOfCards * cards.cellHeight - cards.spacing) : 0
                GridView {
                    id: cards
                    objectName: "moduleGridView"
                    readonly property real spacing: 16
                    // Every row as tall as the tallest card seen: the rows must be of one height.
                    property real tallest: 84
                    width: parent.width + spacing
                    height: Math.max(1, Math.min(gridSlot.height, scroller.height))
                    interactive: false
                    cacheBuffer: 0
                    cellWidth: width / gridSlot.columns
                    cellHeight: tallest + spacing
                    model: root.controller.gridView ? root.rows : null
                    WindowOnSlot { view: cards; slot: gridSlot; page: scroller; rowHeight: cards.cellHeight; perRow: gridSlot.columns
                                   count: cards.count; onJumpTo: (index) => cards.positionViewAtIndex(index, GridView.Beginning) }
                    delegate: Item {
                        id: cell
                        required property var record
                        required property int index
                        width: cards.cellWidth // qmllint disable unqualified
                        height: cards.cellHeight // qmllint disable unqualified
                        Loader {
                            id: cardLoader
                            width: parent.width - cards.spacing // qmllint disable unqualified
                            // Each card as tall as its row, so the rows stand evenly apart.
                            height: cards.tallest // qmllint disable unqualified
                            sourceComponent: root.card // qmllint disable unqualified
                            onLoaded: { item.record = Qt.binding(() => cell.record); item.index = Qt.binding(() => cell.index) }
                            readonly property real ownHeight: (item as Item)?.implicitHeight ?? 0
                            onOwnHeightChanged: if (ownHeight > cards.tallest) cards.tallest = ownHeight // qmllint disable unqualified
                            // Tab reaches each card; Enter opens it as a tap does.
                            TapTarget {
                                objectName: "cardKey"
                                z: 1
                                radius: (cardLoader.item?.radius ?? 15) + 3
                                onActivated: root.openRequested(cell.record, cell.index) // qmllint disable unqualified
                            }
                        }
                    }
                }
            }
            Item {
                id: tableSlot
                objectName: "moduleTable"
                visible: !root.controller.gridView && root.rowCount > 0
                width: parent.width
                height: visible ? table.headerHeight + table.rowHeight * root.rowCount : 0
                DataTable {
                    id: table
                    width: parent.width
                    height: Math.max(1, Math.min(tableSlot.height, scroller.height))
                    headerPositioning: ListView.InlineHeader
                    cacheBuffer: 0
                    interactive: contentWidth > width
                    flickableDirection: Flickable.HorizontalFlick
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }
                    model: root.controller.gridView ? null : root.rows
                    columns: root.columns
                    cellText: root.cellText
                    cellColor: root.cellColor
                    cellIcon: root.cellIcon
                    cellIcons: root.cellIcons
                    onRowTapped: (row, record) => root.openRequested(record, row)
                    onCellTapped: (row, role, record) => root.cellTapped(record, row, role)
                    WindowOnSlot { view: table; slot: tableSlot; page: scroller; rowHeight: table.rowHeight; lead: table.headerHeight
                                   count: table.count; onJumpTo: (index) => table.positionViewAtIndex(index, ListView.Beginning) }
                }
            }
            Item {
                visible: root.controller.showsLoadMore
                width: parent.width
                height: 150
                VBusyIndicator { anchors.centerIn: parent; running: root.controller.model.loading; visible: running }
                VButton {
                    objectName: "loadMoreButton"
                    anchors.centerIn: parent
                    visible: !root.controller.model.loading
                    label: "Carregar mais"
                    onClicked: root.controller.loadMore()
                }
            }
            Item { width: 1; height: 86 }
        }
    }

    RoundButton {
        id: newButton
        objectName: "newButton"
        visible: root.controller.loaded && root.newLabel !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        padding: 16
        contentItem: Row {
            spacing: 8
            VIcon { name: "plus"; size: 20; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
            Text { text: root.newLabel; color: Theme.onPrimaryContainer; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        // Raised by a drawn shadow: the cards under it often share its colour. Hover and press
        // tint it as every button does.
        background: Item {
            Rectangle { x: -1; y: 2; width: parent.width + 2; height: parent.height + 1; radius: 17; color: Qt.rgba(0, 0, 0, 0.10) }
            Rectangle { y: 1; width: parent.width; height: parent.height; radius: 16; color: Qt.rgba(0, 0, 0, 0.14) }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.primaryContainer
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Theme.onPrimaryContainer
                    opacity: newButton.pressed ? 0.12 : newButton.hovered ? 0.08 : 0
                }
            }
        }
        onClicked: root.createRequested()
        // Its own background draws no focus: Tab would land on it unseen.
        FocusRing { shown: newButton.visualFocus; radius: 19 }
    }

    // The lint of Qt 6.4 does not resolve the StandardKey enumeration (it reports an unqualified name).
    Shortcut { sequence: StandardKey.Refresh; onActivated: root.controller.refresh() } // qmllint disable unqualified

    // A failed first page: the page closes once the error dialog has gone.
    Connections {
        target: root.controller
        function onCloseRequested() { closing.start() }
    }
    Timer {
        id: closing
        interval: 100
        repeat: true
        onTriggered: if (!VModal.host || VModal.host.modals.length === 0) { stop(); KitState.goBack() }
    }
}
