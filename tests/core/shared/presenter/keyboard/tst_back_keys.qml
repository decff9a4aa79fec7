import QtQuick
import QtTest
import Velmar.Dashboard.Main
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Test

// Escape in the program: it closes the sheet or dialog on top, and otherwise goes back like
// Alt+Left, also from a field being typed into.
Item {
    id: suite
    width: 900
    height: 800

    RouterView { id: view; anchors.fill: parent }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: sheetPage; Rectangle { implicitHeight: 200; color: "gray" } }
    TextInput { id: typing; width: 100; height: 20 }

    TestCase {
        name: "BackKeys"
        when: windowShown

        function initTestCase() {
            Shell.attach(true)
            tryVerify(() => Router.current.path === "/home", 10000, "the start page done")
        }
        function cleanupTestCase() { Shell.attach(false) }
        function init() { KitState.windowWidth = suite.width; KitState.windowHeight = suite.height }
        function settle() { tryVerify(() => !view.stackView.busy, 5000) }
        function openSettings() {
            Router.push("/app/settings")
            tryVerify(() => Router.current.path === "/app/settings", 5000)
            settle()
        }

        function test_escapeClosesTheTopModalFirst_data() {
            return [
                { tag: "sheet", open: () => VModal.openBottomSheet(sheetPage, {}, null) },
                { tag: "dialog", open: () => VModal.showVDialog("Deseja sair?", { description: "x" }, null) },
            ]
        }
        function test_escapeClosesTheTopModalFirst(data) {
            openSettings()
            const popup = data.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryVerify(() => host.modals.length === 0)
            wait(100)
            compare(Router.current.path, "/app/settings", "the page stays while a modal closes")
            keyClick(Qt.Key_Escape)
            tryVerify(() => Router.current.path === "/home", 5000, "then Escape goes back")
            settle()
        }

        function test_escapeGoesBackLikeAltLeft_data() {
            return [ { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier },
                     { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier } ]
        }
        function test_escapeGoesBackLikeAltLeft(data) {
            openSettings()
            typing.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            tryVerify(() => Router.current.path === "/home", 5000, "back home")
            settle()
        }

        // The operation under the loading overlay is still running: neither key leaves its page,
        // also before the overlay is drawn; once it closes they go back again.
        function test_backKeysHeldWhileLoading_data() { return test_escapeGoesBackLikeAltLeft_data() }
        function test_backKeysHeldWhileLoading(data) {
            openSettings()
            const loading = UiFeedback.showLoading()
            keyClick(data.key, data.modifiers)
            tryVerify(() => findChild(host, "loadingOverlay") !== null, 2000, "the overlay shows")
            keyClick(data.key, data.modifiers)
            wait(200)
            compare(Router.current.path, "/app/settings", "the page stays under the overlay")
            UiFeedback.closeLoading(loading)
            tryVerify(() => findChild(host, "loadingOverlay") === null, 2000)
            typing.forceActiveFocus()
            keyClick(data.key, data.modifiers)
            tryVerify(() => Router.current.path === "/home", 5000, "back once the overlay is gone")
            settle()
        }
    }
}
