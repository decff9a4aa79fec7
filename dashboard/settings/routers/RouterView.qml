import QtQuick
import QtQuick.Templates as T
import Velmar.Dashboard.Routers
import Velmar.Presenter

// Shows the router's stack. Each entry's page is created with its route's inputs (see
// route_table.h); the view follows the router's pushes, replacements, pops and resets.
Item {
    id: view

    readonly property alias stackView: stack
    // Whether the page being shown or closed now uses the fade transition.
    property bool fading: false
    property var fades: []

    // A page gets what its route says it declares (see route_table.h), or what it was pushed with.
    function propertiesOf(entry) {
        return entry.placeholder ? { routeName: entry.name, pageName: entry.page } : entry.arguments
    }

    // The router's changes in the order they came. A page created by one of them may navigate
    // at once (a redirect from its onCompleted); the stack cannot take a second change while it
    // completes the first, so that one waits for it.
    property var pending: []
    property bool applying: false

    function show(entry, operation) {
        view.pending.push({ entry: entry, operation: operation })
        if (view.applying)
            return
        view.applying = true
        try {
            while (view.pending.length > 0) {
                const next = view.pending.shift()
                view.apply(next.entry, next.operation)
            }
        } finally {
            view.applying = false
        }
    }

    function apply(entry, operation) {
        // Settles after the transition, or at once for a change that has none.
        Qt.callLater(view.focusTop) // qmllint disable type
        // The stack gives the keys to the page it shows; a dialog or sheet open over the pages
        // keeps them.
        const held = stack.Window.activeFocusItem
        view.change(entry, operation)
        if (held && view.contains(stack.T.Overlay.overlay, held)) held.forceActiveFocus()
    }
    function change(entry, operation) {
        if (operation === "pop") {
            view.fading = view.fades.length > 0 && view.fades[view.fades.length - 1]
            view.fades.pop()
            view.restoring = view.typedBelow.pop() || null
            stack.pop()
            return
        }
        view.fading = entry.fade
        if (operation === "push") {
            typedBelow.push(stack.Window.activeFocusItem)
            stack.push(entry.pageUrl, propertiesOf(entry))
            fades.push(entry.fade)
        } else if (operation === "replace") {
            stack.replace(entry.pageUrl, propertiesOf(entry))
            fades[fades.length - 1] = entry.fade
        } else {
            // The first page appears at once; later resets use the replace transition.
            stack.replace(null, entry.pageUrl, propertiesOf(entry),
                          stack.depth === 0 ? T.StackView.Immediate : T.StackView.ReplaceTransition)
            fades = [entry.fade]
            typedBelow = []
        }
    }

    // What held the keys on each covered page when the next one was pushed over it (one less
    // than the depth), restored when that one closes. An item that is gone reads as null.
    property var typedBelow: []
    property Item restoring: null

    function contains(page, item) {
        for (let i = item; i; i = i.parent) if (i === page) return true
        return false
    }
    // The first shown field of the page that asks for the keys (VTextField's `autofocus`).
    // Only focus scopes, what VTextField is, are tested for it: testing a file's own type asks
    // the engine's type loader, which waits while its thread compiles the next page.
    function autofocusField(item) {
        if (!item.visible || !item.enabled) return null
        if (item instanceof FocusScope && item instanceof VTextField && item.autofocus) return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = view.autofocusField(children[i])
            if (found) return found
        }
        return null
    }
    // The page on top takes the keys once it shows. A page is built while the one it covers
    // still shows, and a field that asks for the keys at its creation loses them while the
    // stack moves its pages, so it gets them here. A field the user reached meanwhile keeps
    // them; a page back on top gets back what held them before.
    function focusTop() {
        const page = stack.currentItem
        if (!page || stack.busy) return
        const current = page.Window.activeFocusItem
        if (current && view.contains(page, current) && (current instanceof TextEdit || current instanceof TextInput))
            return
        if (current && view.contains(stack.T.Overlay.overlay, current))
            return
        const before = view.restoring
        view.restoring = null
        const field = view.autofocusField(page)
        if (before && before.visible && view.contains(page, before)) before.forceActiveFocus()
        else if (field) field.forceActiveFocus()
        else if (!current || !view.contains(page, current)) page.forceActiveFocus()
    }

    T.StackView {
        id: stack
        anchors.fill: parent
        // The controls' style writes buttons and tabs in capitals; the pages' labels stand as
        // written. Every control of every page inherits this.
        font.capitalization: Font.MixedCase
        onBusyChanged: if (!busy) view.focusTop()

        pushEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: view.fading ? 300 : 200 }
            NumberAnimation { property: "x"; from: view.fading ? 0 : stack.width * 0.08; to: 0; duration: view.fading ? 0 : 200; easing.type: Easing.OutCubic }
        }
        pushExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: view.fading ? 0 : 1; duration: view.fading ? 300 : 200 }
        }
        popEnter: Transition {
            NumberAnimation { property: "opacity"; from: view.fading ? 0 : 1; to: 1; duration: view.fading ? 300 : 200 }
        }
        popExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: view.fading ? 300 : 200 }
            NumberAnimation { property: "x"; from: 0; to: view.fading ? 0 : stack.width * 0.08; duration: view.fading ? 0 : 200; easing.type: Easing.InCubic }
        }
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: view.fading ? 300 : 200 }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: view.fading ? 300 : 200 }
        }
    }

    Connections {
        target: Router
        function onPushed(entry) { view.show(entry, "push") }
        function onReplaced(entry) { view.show(entry, "replace") }
        function onCleared(entry) { view.show(entry, "reset") }
        function onPopped() { view.show(null, "pop") }
    }

    // Alt+Left or Escape go back. An open dialog or sheet is modal and blocks this shortcut, so
    // Escape closes it first and only then leaves the page. While the loading overlay shows, the
    // operation under it is still running and the page stays.
    Shortcut {
        objectName: "backShortcut"
        sequences: ["Alt+Left", "Escape"]
        enabled: Router.canPop && UiFeedback.loadingCount === 0
        // A page with backRequested() may refuse the pop (it answers false).
        onActivated: {
            // Pages are of many types; one that may refuse declares backRequested(), looked up
            // by name since no common page type has it.
            const hook = "backRequested"
            const page = stack.currentItem
            const ask = page ? page[hook] : undefined
            if (typeof ask !== "function" || ask.call(page)) Router.pop()
        }
    }

    Component.onCompleted: {
        const entries = Router.entries()
        if (entries.length === 0) {
            Router.go(Router.startLocation())
            return
        }
        for (let i = 0; i < entries.length; ++i) {
            if (i > 0) typedBelow.push(null)
            stack.push(entries[i].pageUrl, propertiesOf(entries[i]), T.StackView.Immediate)
            fades.push(entries[i].fade)
        }
        Qt.callLater(view.focusTop) // qmllint disable type
    }
}
