// Keyboard moves for the dashboard's page tests: `tc` is the running TestCase.
// Imported (not as a library) by a test file, so Probe resolves there.

// True while `target` or an item inside it holds the keys.
function holds(target) {
    for (let f = target.Window.activeFocusItem; f; f = f.parent)
        if (f === target) return true
    return false
}

// Presses Tab from `start` (a house field: its input) until `target` holds the keys, as a user
// going through a page; fails when `max` presses (40 unless given) never reach it.
function tabTo(tc, start, target, max) {
    (start.input || start).forceActiveFocus()
    for (let i = 0; i < (max || 40) && !holds(target); ++i) tc.keyClick(Qt.Key_Tab)
    tc.verify(holds(target), "Tab reaches " + (target.objectName || target) + ", not " + target.Window.activeFocusItem)
}
