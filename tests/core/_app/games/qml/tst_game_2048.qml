import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games.Game2048
import Velmar.Test

Item {
    id: suite
    width: 800
    height: 700

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: gamePage; Game2048HomePage { anchors.fill: parent } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "Game2048Keys"
        when: windowShown

        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // The arrow keys go on playing after the toolbar's buttons have been used.
        function test_arrowsPlayAfterTheToolbar_data() {
            return [{ tag: "restart", act: page => mouseClick(named(page, "restart2048")) },
                    { tag: "settings closed by Esc", act: page => {
                        mouseClick(named(page, "settings2048"))
                        tryVerify(() => host.modals.length === 1, 2000, "the settings open")
                        keyClick(Qt.Key_Escape)
                        tryVerify(() => host.modals.length === 0, 2000, "the settings close")
                    } }]
        }
        function test_arrowsPlayAfterTheToolbar(data) {
            const page = createTemporaryObject(gamePage, suite)
            tryVerify(() => Probe.shown(named(page, "board2048")), 5000)
            waitForRendering(page)
            data.act(page)
            wait(100)
            const before = JSON.stringify(page.game.cells)
            for (const key of [Qt.Key_Left, Qt.Key_Up, Qt.Key_Right, Qt.Key_Down]) keyClick(key)
            verify(JSON.stringify(page.game.cells) !== before, "the arrows move the tiles")
        }

        // On a narrow window the settings come up as a sheet: the sizes stand on the sheet's
        // surface, not on the dimmed board.
        function test_settingsSheetHasItsSurface() {
            const wide = KitState.windowWidth
            KitState.windowWidth = 420
            const page = createTemporaryObject(gamePage, suite)
            tryVerify(() => Probe.shown(named(page, "board2048")), 5000)
            mouseClick(named(page, "settings2048"))
            let sheet = null
            tryVerify(() => (sheet = named(host, "settings2048Screen")) !== null && Probe.shown(sheet), 2000, "the settings open")
            compare(host.modals[0].objectName, "bottomSheet")
            tryCompare(host.modals[0], "opacity", 1)
            waitForRendering(sheet)
            // The whole window: a grab of an item is cut at its place in its parent, not in the window.
            const corner = sheet.mapToItem(null, sheet.width - 8, sheet.height - 8)
            const spot = grabImage(suite).pixel(corner.x, corner.y)
            KitState.windowWidth = wide
            verify(Qt.colorEqual(spot, Theme.surface), "the sheet's surface behind the sizes, not " + spot)
        }
    }
}
