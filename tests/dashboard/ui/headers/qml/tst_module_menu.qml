import QtQuick
import QtTest
import Velmar.Dashboard.Headers
import Velmar.Test

// The church header's module menu answers the keyboard as well as the mouse: Tab walks the
// choosable entries (titles and dividers are skipped), so do the arrows, and Enter chooses one.
Item {
    id: suite
    width: 800
    height: 600

    Component {
        id: menuComponent
        ModuleMenu {
            entries: [
                { kind: "title", title: "Início" },
                { kind: "home", title: "Início", icon: "EvaIcons.homeOutline" },
                { kind: "divider", title: "" },
                { kind: "title", title: "Administração" },
                { kind: "module", title: "Pessoas", icon: "", module: { id: "m1" } },
                { kind: "module", title: "Permissões", icon: "", module: { id: "m2" } }
            ]
        }
    }
    SignalSpy { id: chosenSpy; signalName: "chosen" }

    TestCase {
        name: "ModuleMenu"
        when: windowShown

        function test_keyboardChoosesAnEntry_data() {
            return [
                { tag: "home", keys: [Qt.Key_Tab], index: 1, moduleId: "" },
                { tag: "second module", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Tab], index: 5, moduleId: "m2" },
                { tag: "down arrow", keys: [Qt.Key_Down, Qt.Key_Down], index: 4, moduleId: "m1" },
                { tag: "down past the last", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], index: 5, moduleId: "m2" },
                { tag: "up over the title", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up], index: 1, moduleId: "" }
            ]
        }
        function test_keyboardChoosesAnEntry(data) {
            const menu = createTemporaryObject(menuComponent, suite)
            chosenSpy.clear()
            chosenSpy.target = menu
            menu.open()
            tryVerify(() => menu.opened)
            for (const key of data.keys) keyClick(key)
            keyClick(Qt.Key_Return)
            compare(chosenSpy.count, 1)
            compare(chosenSpy.signalArguments[0][0], data.index)
            compare(chosenSpy.signalArguments[0][1], data.moduleId)
            tryVerify(() => !menu.visible)
        }

        // Far down a long menu the arrows scroll the entry they reach into view.
        function test_arrowsScrollALongMenu() {
            const entries = []
            for (let i = 0; i < 30; ++i) entries.push({ kind: "module", title: "Módulo " + i, icon: "", module: { id: "m" + i } })
            const menu = createTemporaryObject(menuComponent, suite, { entries: entries })
            chosenSpy.clear()
            chosenSpy.target = menu
            menu.open()
            tryVerify(() => menu.opened)
            for (let i = 0; i < 25; ++i) keyClick(Qt.Key_Down)
            const focused = suite.Window.activeFocusItem
            compare(focused.objectName, "moduleMenuEntry")
            const list = menu.contentItem
            const r = focused.mapToItem(list, 0, 0, focused.width, focused.height)
            verify(r.y >= 0 && r.y + r.height <= list.height, "entry at " + r.y + " in a list " + list.height + " high")
            // The list clips at its edges: the focus mark stands inside the entry, whole.
            const ring = Probe.find(focused, i => i.objectName === "focusRing" && Probe.shown(i))
            verify(ring !== null, "the entry wears the focus mark")
            const g = ring.mapToItem(list, 0, 0, ring.width, ring.height)
            verify(g.x >= 0 && g.x + g.width <= list.width, "the mark runs from " + g.x + " to " + (g.x + g.width) + " in a list " + list.width + " wide")
            keyClick(Qt.Key_Return)
            compare(chosenSpy.signalArguments[0][1], "m24")
        }

        function test_clickChoosesAnEntry() {
            const menu = createTemporaryObject(menuComponent, suite)
            chosenSpy.clear()
            chosenSpy.target = menu
            menu.open()
            tryVerify(() => menu.opened)
            const entries = Probe.findAll(menu.contentItem, o => o.objectName === "moduleMenuEntry" && o.enabled)
            compare(entries.length, 3)
            mouseClick(entries[1])
            compare(chosenSpy.count, 1)
            compare(chosenSpy.signalArguments[0][1], "m1")
        }
    }
}
