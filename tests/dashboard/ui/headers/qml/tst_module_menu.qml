import QtQuick
import QtTest
import Velmar.Dashboard.Headers
import Velmar.Test

// The church header's module menu answers the keyboard as well as the mouse: Tab walks the
// choosable entries (titles and dividers are skipped) and Enter chooses one.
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
                { tag: "home", tabs: 1, index: 1, moduleId: "" },
                { tag: "second module", tabs: 3, index: 5, moduleId: "m2" }
            ]
        }
        function test_keyboardChoosesAnEntry(data) {
            const menu = createTemporaryObject(menuComponent, suite)
            chosenSpy.clear()
            chosenSpy.target = menu
            menu.open()
            tryVerify(() => menu.opened)
            for (let i = 0; i < data.tabs; ++i) keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            compare(chosenSpy.count, 1)
            compare(chosenSpy.signalArguments[0][0], data.index)
            compare(chosenSpy.signalArguments[0][1], data.moduleId)
            tryVerify(() => !menu.visible)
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
