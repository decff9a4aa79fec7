import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.Games.Wordle
import Velmar.Test

Item {
    id: suite
    width: 800
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    // "João 8:12" (luz), then "Mateus 11:30" (leve).
    Component { id: homeScreen; WordleGameHomeScreen { anchors.fill: parent } }
    Component { id: playScreen; WordleGameScreen { anchors.fill: parent; levels: [4, 5]; maxExtraLetters: 2 } }

    function shownText(text) { return Probe.find(host, i => i.text === text && Probe.shown(i)) }
    function reference(screen) { return Probe.texts(Probe.find(screen, "verseDisplay")).join("") }

    TestCase {
        name: "WordleVerseColours"
        when: windowShown

        // Whether the grabbed passage holds a pixel of this colour (the blanks' own colours).
        function paints(item, colour) {
            const img = grabImage(item)
            for (let y = 0; y < img.height; y += 1)
                for (let x = 0; x < img.width; x += 1) {
                    const p = img.pixel(x, y)
                    if (Math.abs(p.r - colour.r) < 0.02 && Math.abs(p.g - colour.g) < 0.02 && Math.abs(p.b - colour.b) < 0.02) return true
                }
            return false
        }

        // The blank to fill is drawn in the primary colour, a found word on the green container.
        function test_blanksShowTheirState() {
            const screen = createTemporaryObject(playScreen, suite)
            tryVerify(() => reference(screen).indexOf("João 8:12") >= 0, 5000)
            const verse = Probe.find(screen, "verseDisplay")
            waitForRendering(screen)
            verify(paints(verse, Theme.primary), "the current blank in the primary colour")
            verify(!paints(verse, Theme.greenColorContainer))
            for (const c of "luz") keyClick(c)
            keyClick(Qt.Key_Return)
            tryVerify(() => reference(screen).indexOf("luz") >= 0, 3000)
            waitForRendering(screen)
            verify(paints(verse, Theme.greenColorContainer), "the found word on the green container")
        }
    }

    TestCase {
        name: "WordleHome"
        when: windowShown

        // Tab down the difficulties: the one the keys stand on, and only it, carries the focus ring.
        function test_difficultyFocusShows() {
            const page = createTemporaryObject(homeScreen, suite)
            const buttons = ["facil", "medio", "dificil"].map(v => Probe.find(page, "difficulty_" + v))
            waitForRendering(page)
            page.forceActiveFocus()
            for (let i = 0; i < 6 && !buttons[1].activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(buttons[1].activeFocus, "Tab reaches Médio")
            const rings = buttons.map(b => Probe.find(b, i => i.objectName === "focusRing" && Probe.shown(i)))
            verify(rings[1] !== null, "Médio shows the focus ring")
            verify(rings[0] === null && rings[2] === null, "only Médio")
        }
    }

    TestCase {
        name: "WordleKeys"
        when: windowShown

        // A passage typed and sent with Enter, then "Próximo Nível": the next passage takes typing too.
        function test_typingAfterTheNextLevel() {
            const screen = createTemporaryObject(playScreen, suite)
            tryVerify(() => reference(screen).indexOf("João 8:12") >= 0, 5000)
            waitForRendering(screen)
            for (const c of "luz") keyClick(c)
            keyClick(Qt.Key_Return)
            let next = null
            tryVerify(() => (next = shownText("Próximo Nível")) !== null, 3000, "the completion dialog")
            mouseClick(next)
            tryVerify(() => reference(screen).indexOf("Mateus 11:30") >= 0, 3000)
            tryVerify(() => shownText("Próximo Nível") === null, 3000, "closed")
            for (const c of "leve") keyClick(c)
            keyClick(Qt.Key_Return)
            tryVerify(() => reference(screen).indexOf("leve") >= 0, 3000, "the second passage filled by keys")
        }
    }
}
