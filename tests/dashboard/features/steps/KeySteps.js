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

// Space on the chip `chip()` finds chooses it; the chosen chip keeps the keys and the next Tab
// goes on to `next()`. Both are found anew each time: a rebuilt chip is another item.
function spaceChoosesAndGoesOn(tc, chip, next) {
    Probe.find(chip(), "chipKeys").forceActiveFocus(Qt.TabFocusReason)
    tc.verify(holds(chip()), "the keys on " + chip().title)
    tc.keyClick(Qt.Key_Space)
    tc.tryVerify(() => chip() !== null && chip().selected, 3000, "Space chooses the chip")
    tc.verify(holds(chip()), chip().title + " keeps the keys, not " + chip().Window.activeFocusItem)
    tc.keyClick(Qt.Key_Tab)
    tc.verify(holds(next()), "Tab goes on to " + next().title + ", not " + next().Window.activeFocusItem)
}
