// What a user does on a page, for the dashboard's path tests: `tc` is the running TestCase.
// Imported (not as a library) by a test file, so Probe, testSetup and UiFeedback resolve there.

// The item named `name` under `root`, failing the test when there is none.
function item(tc, root, name) {
    const found = Probe.find(root, name)
    tc.verify(found !== null, name)
    return found
}

// A click on the shown item named `name` (or on the item itself).
function tap(tc, root, name) {
    const target = typeof name === "string" ? item(tc, root, name) : name
    tc.tryVerify(() => reveal(target) && Probe.shown(target) && target.enabled, 5000, "clickable: " + (target.objectName || name))
    settle(tc, target)
    tc.mouseClick(target)
    return target
}

// Scrolls the nearest house scroll view so `target` sits in its middle, as a user would before
// a click (the bars over the view's edges take clicks there); true once it is wholly in sight.
// Asked again while the page still lays out and the view has not measured its content.
function reveal(target) {
    for (let p = target ? target.parent : null; p; p = p.parent) {
        if (typeof p.ensureVisible !== "function" || p.flickable === undefined) continue
        const f = p.flickable
        const top = target.mapToItem(f.contentItem, 0, 0).y
        f.contentY = Math.max(0, Math.min(f.contentHeight - f.height, top - (f.height - target.height) / 2))
        const shown = target.mapToItem(p, 0, 0)
        return shown.y >= 0 && shown.y + Math.min(target.height, p.height) <= p.height
    }
    return true
}

// Waits until `target` stays in place, in sight: an item that has just appeared may still be
// moving while its page lays out, and a click there lands beside it.
function settle(tc, target) {
    let last = ""
    let still = 0
    tc.tryVerify(() => {
        reveal(target)
        const p = target.mapToItem(null, 0, 0)
        const now = p.x + "," + p.y + "," + target.width + "," + target.height
        still = now === last ? still + 1 : 0
        last = now
        if (still < 3) tc.wait(60)
        return still >= 3
    }, 5000, "settles")
}

// The first shown item with this text (a label, a chip, a menu entry), clicked.
function tapText(tc, root, text) {
    let target = null
    tc.tryVerify(() => (target = Probe.find(root, o => (o.text === text || o.label === text) && Probe.shown(o))) !== null,
                 5000, "shown: " + text)
    tc.mouseClick(target)
    return target
}

// Types `keys` into a house field (or a plain text input), replacing what it held. ASCII only:
// the test keyboard knows no accents. A money field fills from the right, so it starts at zero.
function type(tc, root, name, keys) {
    const field = typeof name === "string" ? item(tc, root, name) : name
    if (field.cents !== undefined && field.setValue) field.setValue(0)
    const input = field.input || field
    input.forceActiveFocus()
    if (input.selectAll) input.selectAll()
    for (const c of keys) tc.keyClick(c)
    return field
}

// Opens the choice field `name` (a house dropdown, or a field that loads its list first) and
// clicks the entry labelled `label` in its list.
function pick(tc, root, name, label) {
    const field = item(tc, root, name)
    const catcher = Probe.find(field, "loadCatcher")
    tc.mouseClick(catcher && catcher.visible ? catcher : field)
    const box = field.popupOpen !== undefined ? field : Probe.find(field, "choice")
    tc.tryVerify(() => box.popupOpen, 5000, name + " opens")
    let entry = null
    tc.tryVerify(() => (entry = Probe.find(box, o => o.highlighted !== undefined && o.contentItem
                                                       && o.contentItem.text === label && Probe.shown(o))) !== null,
                 5000, label + " listed")
    tc.mouseClick(entry)
    tc.tryVerify(() => !box.popupOpen, 5000, name + " closes")
}

// The button labelled `label` of the open dialog (the top modal of `host`), clicked.
function answer(tc, host, label) {
    tc.tryVerify(() => host.modals.length > 0, 5000, "a dialog opens")
    const top = host.modals[host.modals.length - 1]
    let button = null
    tc.tryVerify(() => (button = Probe.find(top, o => o.label === label && Probe.shown(o))) !== null, 5000, label)
    tc.mouseClick(button)
}

// In the time picker that `root` opened: the hour and minute on the wheels, then its OK.
function pickTime(tc, root, hour, minute) {
    const wheels = () => Probe.findAll(root, o => o.visibleItemCount !== undefined && o.currentIndex !== undefined && Probe.shown(o))
    tc.tryVerify(() => wheels().length === 2, 5000, "hour and minute wheels")
    wheels()[0].currentIndex = hour
    wheels()[1].currentIndex = minute
    // Its OK sits in the dialog's button row, beside the wheels.
    let ok = null
    for (let p = wheels()[0].parent; p && !ok; p = p.parent) ok = Probe.find(p, o => o.text === "OK" && o.clicked !== undefined)
    tc.verify(ok !== null, "the time picker's OK")
    tap(tc, root, ok)
    tc.tryVerify(() => wheels().length === 0, 5000, "the time picker closes")
}

// True once a toast with this text is up.
function toasted(text) { return UiFeedback.toasts.some(t => t.text === text) }

// The requests that reached the test gateway whose path ends with `pathEnd`, oldest first:
// {method, path, query, body, files}. Skips the rest of the test when the runner keeps no record.
function sent(tc, pathEnd) {
    if (typeof testSetup.requests !== "function") tc.skip("the test runner does not show the gateway's record")
    return testSetup.requests(pathEnd)
}
// The one request to pathEnd, once it has arrived.
function lastSent(tc, pathEnd) {
    if (typeof testSetup.requests !== "function") tc.skip("the test runner does not show the gateway's record")
    tc.tryVerify(() => testSetup.requests(pathEnd).length > 0, 10000, "request to " + pathEnd)
    const all = testSetup.requests(pathEnd)
    return all[all.length - 1]
}
function clearSent() { if (typeof testSetup.clearRequests === "function") testSetup.clearRequests() }
