import QtQuick
import Velmar.Presenter

// Responsive grid: the column count follows the width through `breakpoints`, items of a row
// share the row's tallest height. Children are the items; or give itemBuilder and itemCount.
Item {
    id: root
    default property alias content: wrap.data
    property Component itemBuilder
    property int itemCount: 0
    property var breakpoints: []
    property real horizontalSpacing: 0
    property real verticalSpacing: 0
    property bool centered: false
    property real padding: 0
    readonly property int columns: KitRules.columnCount(width, breakpoints)
    readonly property real itemWidth: KitRules.itemWidth(width - 2 * padding, columns, horizontalSpacing)
    property var rowHeights: ({})     // row -> tallest measured height
    // What of the grid is in view, in its own coordinates, for cells built on reaching it
    // (LazyGridCell); viewHeight -1: no view given, every cell is in reach.
    property real viewTop: 0
    property real viewHeight: -1
    property real rowHeightHint: 0    // a row's expected height before it is measured
    // While the keys are in the grid, a row beyond each edge of the view is built too: Tab
    // only reaches built cells, and would leave the grid at a row the view ends on.
    readonly property bool keysWithin: {
        for (let i = Window.activeFocusItem; i; i = i.parent) if (i === root) return true
        return false
    }
    function inReach(index) {
        const ahead = keysWithin ? rowHeightHint + verticalSpacing : 0
        return KitRules.cellInReach(index, columns, rowHeightHint, verticalSpacing, viewTop - ahead,
                                    viewHeight < 0 ? viewHeight : viewHeight + 2 * ahead)
    }
    property int itemTotal: 0

    implicitHeight: wrap.height + 2 * padding

    // The items laid out; `all` adds the hidden ones, which are watched for being shown.
    function cells(all) {
        const out = []
        // Read once: each read of `children` makes a new list for the script.
        const children = wrap.children
        const count = children.length
        for (let i = 0; i < count; ++i) {
            const c = children[i]
            // Repeaters (ours or the page's) only make items; they are not cells themselves.
            if (c.delegate !== undefined && c.model !== undefined && c.itemAt !== undefined) continue
            // A hidden item takes no cell; while the grid is hidden every item reads hidden, so
            // all keep theirs.
            if (!all && !c.visible && wrap.visible) continue
            out.push(c)
        }
        return out
    }
    property var watched: []
    // An item whose own height changes after the rows were measured (text reflowing at its
    // new width, an image arriving) gets its row measured again, so nothing is clipped.
    function watch(items) {
        for (const c of items) {
            if (watched.indexOf(c) >= 0) continue
            watched.push(c)
            // The cell may outlive this grid by a moment while both are torn down.
            c.implicitHeightChanged.connect(() => { if (settle) settle.restart() })
            // Shown or hidden on its own: the cells after it move.
            c.visibleChanged.connect(() => { if (recount && wrap.visible) recount.restart() })
        }
    }
    function relayout() {
        const items = cells()
        watch(cells(true))
        // Worked out here, not read from the bindings: a width change may reach this first.
        const n = KitRules.columnCount(width, breakpoints)
        const itemWidth = KitRules.itemWidth(width - 2 * padding, n, horizontalSpacing)
        let y = 0
        for (let r = 0; r * n < items.length; ++r) {
            const row = items.slice(r * n, r * n + n)
            let own = 0
            for (const c of row) own = Math.max(own, c.implicitHeight)
            const h = rowHeights[r] !== undefined ? rowHeights[r] : own
            const used = row.length * itemWidth + (row.length - 1) * horizontalSpacing
            let x = centered ? (width - 2 * padding - used) / 2 : 0
            for (const c of row) {
                c.x = x
                c.width = itemWidth
                c.height = rowHeights[r] !== undefined ? h : c.implicitHeight
                c.y = centered ? y + (h - c.height) / 2 : y
                x += itemWidth + horizontalSpacing
            }
            y += h + verticalSpacing
        }
        wrap.height = Math.max(0, y - (items.length ? verticalSpacing : 0))
    }
    function sameHeights(a, b) {
        const keys = Object.keys(a)
        if (keys.length !== Object.keys(b).length) return false
        for (const k of keys) if (a[k] !== b[k]) return false
        return true
    }
    function measure() {
        if (!visible) return
        const items = cells()
        const n = KitRules.columnCount(width, breakpoints)
        const next = {}
        for (let r = 0; r * n < items.length; ++r) {
            let tallest = 0
            for (const c of items.slice(r * n, r * n + n)) tallest = Math.max(tallest, c.implicitHeight)
            if (tallest > 0) next[r] = tallest
        }
        if (!sameHeights(next, rowHeights)) {
            rowHeights = next
            relayout()
        }
        const all = cells(true)
        watched = watched.filter(c => all.indexOf(c) >= 0)
    }
    // New rows: forget the heights, lay out with the items' own and measure now and in 50 ms.
    // Nothing is laid out while the grid is being made: its completion lays out what it holds.
    property bool made: false
    function regroup() {
        if (!made) return
        rowHeights = ({})
        relayout()
        measure()
        settle.restart()
    }

    Timer { id: settle; interval: 50; onTriggered: root.measure() }
    // A timer, not Qt.callLater: it dies with the grid, so no count runs on a destroyed grid.
    // New cells in place of old ones (a model reset to as many rows) must be laid out too, not
    // only a change of their number.
    Timer {
        id: recount
        interval: 0
        onTriggered: {
            const total = root.cells().length
            if (total !== root.itemTotal) root.itemTotal = total
            else root.regroup()
        }
    }
    onWidthChanged: regroup()
    onColumnsChanged: regroup()
    onItemTotalChanged: regroup()
    Component.onCompleted: {
        made = true
        // The cells made with the grid are counted here, not once more by the timer.
        const total = cells().length
        recount.stop()
        if (total !== itemTotal) itemTotal = total
        else regroup()
    }

    Item {
        id: wrap
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        onChildrenChanged: recount.restart()
        Repeater {
            id: builder
            model: root.itemBuilder ? root.itemCount : 0
            delegate: root.itemBuilder
        }
    }
}
