import QtQuick
import QtTest
import Velmar.App.Games.WordPuzzle
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 800

    // The window's keys, as the program's own host gives them (Enter presses a focused row).
    VFeedbackHost { followsWindow: false }
    Component { id: themesPage; WordPuzzlePage { anchors.fill: parent } }
    Component {
        id: gamePage
        GameScreenWordPuzzlePage { anchors.fill: parent; record: ({ theme: "A Criação", dificulty: "Fácil" }) }
    }

    function shownRows(root, prefix) { return Probe.findAll(root, i => i.objectName.startsWith(prefix) && Probe.shown(i)) }

    TestCase {
        name: "WordPuzzleThemes"
        when: windowShown

        // A theme opens and a level starts by a click, or by Tab and Enter or Space; each once.
        function test_levelStartsOnce_data() {
            return [{ tag: "click", key: 0 }, { tag: "Enter", key: Qt.Key_Return }, { tag: "Space", key: Qt.Key_Space }]
        }
        function test_levelStartsOnce(data) {
            const page = createTemporaryObject(themesPage, suite)
            const theme = Probe.find(page, "theme0")
            tryVerify(() => theme !== null && Probe.shown(theme), 5000)
            waitForRendering(page)
            const press = (target) => {
                if (!data.key) { mouseClick(target); return }
                const inside = () => target === suite.Window.activeFocusItem
                for (let i = 0; i < 20 && !inside(); ++i) keyClick(Qt.Key_Tab)
                verify(inside(), "Tab reaches " + target.objectName + ", not " + suite.Window.activeFocusItem)
                keyClick(data.key)
            }
            compare(shownRows(theme, "play_").length, 0, "a theme starts closed")
            press(Probe.find(theme, "themeHeader"))
            tryVerify(() => shownRows(theme, "play_").length > 0, 2000, "the theme opens")
            const depth = Router.depth
            press(shownRows(theme, "play_")[0])
            tryVerify(() => Router.depth === depth + 1, 2000, "the level opens")
            wait(50)
            compare(Router.depth, depth + 1, "once")
        }
    }

    TestCase {
        name: "WordPuzzleKeyboard"
        when: windowShown

        // Where each word stands in the letters: [start, end] as {x, y}, along the three ways words go.
        function placements(letters, side, words) {
            const out = {}
            for (const w of words) {
                for (let i = 0; i < side * side && !out[w]; ++i) {
                    for (const [dx, dy] of [[1, 0], [0, 1], [1, 1]]) {
                        const x = i % side, y = Math.floor(i / side)
                        let ok = true
                        for (let k = 0; k < w.length && ok; ++k) {
                            const cx = x + dx * k, cy = y + dy * k
                            ok = cx < side && cy < side && letters[cy * side + cx] === w[k]
                        }
                        if (ok) { out[w] = [{ x: x, y: y }, { x: x + dx * (w.length - 1), y: y + dy * (w.length - 1) }]; break }
                    }
                }
            }
            return out
        }

        // Tab reaches the board; the arrows and Space find every word, one of them backwards, and win.
        function test_wholeGameByKeyboard() {
            const page = createTemporaryObject(gamePage, suite)
            const board = Probe.find(page, "board")
            tryVerify(() => board !== null && Probe.shown(board), 5000)
            waitForRendering(page)
            const cells = Probe.findAll(board, i => i.objectName === "letter").map(i => i.text)
            const side = Math.round(Math.sqrt(cells.length))
            compare(side, 8)
            const chips = Probe.findAll(page, i => i.objectName.startsWith("chip_"))
            const words = chips.map(c => c.objectName.substring(5))
            verify(words.length > 0)
            const at = placements(cells, side, words)
            for (let i = 0; i < 20 && board !== suite.Window.activeFocusItem; ++i) keyClick(Qt.Key_Tab)
            compare(suite.Window.activeFocusItem, board, "Tab reaches the board")
            let here = { x: 0, y: 0 }
            const go = (to) => {
                for (; here.x < to.x; ++here.x) keyClick(Qt.Key_Right)
                for (; here.x > to.x; --here.x) keyClick(Qt.Key_Left)
                for (; here.y < to.y; ++here.y) keyClick(Qt.Key_Down)
                for (; here.y > to.y; --here.y) keyClick(Qt.Key_Up)
            }
            words.forEach((w, n) => {
                verify(at[w] !== undefined, w + " stands in the grid")
                const [from, to] = n === 0 ? [at[w][1], at[w][0]] : at[w]
                go(from)
                keyClick(Qt.Key_Space)
                go(to)
                keyClick(n % 2 ? Qt.Key_Return : Qt.Key_Space)
                tryVerify(() => chips[n].found, 1000, w + " is found")
            })
            tryVerify(() => Probe.texts(suite).indexOf("Parabéns!") >= 0, 2000, "the win dialog")
            keyClick(Qt.Key_Return)
            tryVerify(() => Probe.texts(suite).indexOf("Parabéns!") < 0, 2000, "its button closes it by the keyboard")
        }
    }
}
