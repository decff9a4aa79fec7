import QtQuick

// Keeps the keys in a row of removable chips. A row makes its chips anew when one goes, and the
// removed chip takes the keys with it, so the next Tab would start again at the page's top.
// The row declares one: a chip's removal mark calls `removing` before asking for the removal,
// each chip calls `made` with its mark when it is built, and the keys go to the mark of the chip
// now in the removed one's place, else the last chip's, else `fallback` (the row's add piece).
QtObject {
    id: keeper
    property int count            // the chips the row shows now
    property Item fallback

    // The place whose mark held the keys when its removal was asked; -1: none.
    property int pendingAt: -1
    property int pendingReason: Qt.OtherFocusReason
    property var marks: []        // the marks built since, by place
    // Once the row has settled, whatever order its count and its new chips came in. A timer,
    // not Qt.callLater: it goes with the row.
    readonly property Timer settler: Timer { interval: 0; onTriggered: keeper.settle() }

    // `keyboard`: the mark wore its focus mark (reached by Tab), so its successor wears it too.
    function removing(mark: Item, index: int, keyboard: bool) {
        if (!mark.activeFocus) return
        pendingAt = index
        pendingReason = keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        marks = []
    }
    function made(mark: Item, index: int) {
        if (pendingAt < 0) return
        marks[index] = mark
        settler.restart()
    }
    onCountChanged: if (pendingAt >= 0) settler.restart()

    function settle() {
        if (pendingAt < 0) return
        const to = count > 0 ? marks[Math.min(pendingAt, count - 1)] : fallback
        if (!to) return   // that chip is not built yet
        pendingAt = -1
        marks = []
        to.forceActiveFocus(pendingReason)
    }
}
