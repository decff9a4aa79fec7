import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Test

// What a user does on a page, for the dashboard pages' QML tests: typing into a house field,
// pressing a shown button by its text, choosing a day and a time in the pickers.
QtObject {
    // The running TestCase: its mouse and keys.
    required property var test

    function shownButton(root, text) {
        return Probe.find(root, o => (o.text === text || o.label === text) && o.clicked !== undefined && o.enabled && Probe.shown(o))
    }
    // Dialogs draw in the window's overlay, beside the page: they are searched from the top item.
    function overlay() {
        let top = test
        while (top.parent) top = top.parent
        return top
    }
    // Until the last dialog has gone (its closing fade still takes clicks meant for the page).
    function closed() {
        const layer = Probe.find(overlay(), o => String(o).startsWith("QQuickOverlay"))
        test.tryVerify(() => !layer.visible && !(VModal.host && VModal.host.modals.length), 5000, "the dialog closes")
    }
    function press(root, text) {
        test.tryVerify(() => shownButton(root, text) !== null, 5000, "button " + text)
        test.mouseClick(shownButton(root, text))
    }
    // A page shown as the route `location` pushed over `under` would be (the tests have no
    // router view): `closed` holds what the page closes with once `done`.
    function openAsRoute(under, location, component, parent, properties) {
        const closed = { result: undefined, done: false }
        Router.go(under)
        Router.push(location).then(r => { closed.result = r; closed.done = true })
        // The routes' guards cover the window with the loading overlay while they check the
        // church; a user's clicks wait for it to go, and so do the test's.
        test.tryVerify(() => UiFeedback.loadingCount === 0, 5000, "the route's checks end")
        return { page: test.createTemporaryObject(component, parent, properties), closed: closed }
    }
    // A click on an item, scrolled into its view first as a user would, once it stands where
    // the next frame draws it.
    function click(item) {
        test.verify(item !== null)
        test.tryVerify(() => Probe.laidOut(item), 2000, "laid out")
        let view = item.parent
        while (view && (view.contentY === undefined || view.contentHeight === undefined)) view = view.parent
        if (view && !Probe.shown(item)) {
            const y = item.mapToItem(view.contentItem, 0, 0).y
            view.contentY = Math.max(0, Math.min(y - 24, view.contentHeight - view.height))
        }
        test.tryVerify(() => Probe.shown(item), 2000, "shown")
        test.mouseClick(item)
    }
    // A click on the shown text, as on a menu entry or a sheet's row.
    function clickText(text) {
        const shownText = () => Probe.find(overlay(), o => o.text === text && Probe.shown(o))
        test.tryVerify(() => shownText() !== null, 5000, text)
        test.mouseClick(shownText())
    }
    // Replaces what the field holds; ASCII only (the test keyboard knows no accents).
    function typeInto(field, keys) {
        test.verify(field !== null)
        field.input.forceActiveFocus()
        field.input.selectAll()
        for (const c of keys) test.keyClick(c)
    }
    // In the open date picker: the first day of the month shown after `monthsAhead` presses of
    // "›" that can be chosen, then OK; its date is returned.
    function pickDay(monthsAhead) {
        for (let i = 0; i < monthsAhead; ++i) press(overlay(), "›")
        const findDay = () => Probe.find(overlay(), o => o.modelData !== undefined && o.modelData !== null
                                                         && o.modelData.selectable === true && o.modelData.inMonth === true
                                                         && Probe.shown(o))
        test.tryVerify(() => findDay() !== null, 5000, "a day to choose")
        const day = findDay()
        const date = day.modelData.date
        test.mouseClick(day)
        press(overlay(), "OK")
        test.tryVerify(() => findDay() === null, 5000, "the date picker closes")
        return date
    }
    // In the open time picker: hour and minute on the wheels, then OK.
    function pickTime(hour, minute) {
        const findWheels = () => Probe.findAll(overlay(), o => o.visibleItemCount !== undefined && o.currentIndex !== undefined
                                                               && Probe.shown(o))
        test.tryVerify(() => findWheels().length === 2, 5000, "hour and minute wheels")
        const wheels = findWheels()
        wheels[0].currentIndex = hour
        wheels[1].currentIndex = minute
        press(overlay(), "OK")
        closed()
    }
}
