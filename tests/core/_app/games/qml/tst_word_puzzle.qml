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
}
