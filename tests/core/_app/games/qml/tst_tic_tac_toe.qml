import QtQuick
import QtTest
import Velmar.App.Games.TicTacToe
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 700

    Component { id: boardScreen; TicTacToeGameScreen { anchors.fill: parent; mode: "Multiplayer"; difficulty: "Easy" } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }
    function marks(screen) { return [0, 1, 2, 3, 4, 5, 6, 7, 8].map(i => Probe.texts(named(screen, "cell" + i)).join("")) }

    TestCase {
        name: "TicTacToe"
        when: windowShown

        // A move by the mouse, or by Tab onto a cell and Enter or Space, marks that one cell once.
        function test_cellTakesOneMove_data() {
            return [{ tag: "click", keys: false },
                    { tag: "Enter", keys: true, key: Qt.Key_Return },
                    { tag: "Space", keys: true, key: Qt.Key_Space }]
        }
        function test_cellTakesOneMove(data) {
            const screen = createTemporaryObject(boardScreen, suite)
            const cell = named(screen, "cell0")
            tryVerify(() => Probe.shown(cell), 5000)
            waitForRendering(screen)
            if (data.keys) {
                const inside = () => Probe.find(cell, x => x === suite.Window.activeFocusItem) !== null
                for (let i = 0; i < 20 && !inside(); ++i) keyClick(Qt.Key_Tab)
                verify(inside(), "Tab reaches the first cell, not " + suite.Window.activeFocusItem)
                keyClick(data.key)
            } else {
                mouseClick(cell)
            }
            compare(marks(screen), ["X", "", "", "", "", "", "", "", ""])
            // The next move is O's, on the next cell.
            if (data.keys) {
                keyClick(Qt.Key_Tab)
                keyClick(data.key)
            } else {
                mouseClick(named(screen, "cell1"))
            }
            compare(marks(screen), ["X", "O", "", "", "", "", "", "", ""])
        }
    }
}
