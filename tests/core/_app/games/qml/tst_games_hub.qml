import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games
import Velmar.Test

// The games hub: its card grid with a tag chosen and its header on the black page.
Item {
    id: suite
    width: 1440
    height: 900

    Component { id: hubPage; GamesHomePage { anchors.fill: parent } }

    function cards(page) {
        const grid = Probe.find(page, "allGames")
        return Probe.findAll(grid, i => i.hasOwnProperty("game") && i.visible)
    }

    TestCase {
        name: "GamesHub"
        when: windowShown

        function cleanup() { KitState.canGoBack = false; Theme.dark = false }

        // However few games the chosen tags leave, a card stays as wide as with the whole catalogue.
        function test_fewGamesKeepTheirColumnWidth_data() {
            return [{ tag: "one game, 4 columns", w: 1440, tags: ["Clássico"], count: 1, columns: 4 },
                    { tag: "two games, 3 columns", w: 900, tags: ["Puzzle"], count: 2, columns: 3 },
                    { tag: "one game, 2 columns", w: 600, tags: ["Clássico"], count: 1, columns: 2 },
                    { tag: "one game, 1 column", w: 420, tags: ["Multiplayer"], count: 1, columns: 1 }]
        }
        function test_fewGamesKeepTheirColumnWidth(data) {
            suite.width = data.w
            const page = createTemporaryObject(hubPage, suite)
            const grid = Probe.find(page, "allGames")
            tryVerify(() => cards(page).length === 6 && Math.abs(grid.width - (data.w - 32)) < 1, 3000, "the grid laid out")
            waitForRendering(page)
            const wide = cards(page)[0].width
            for (const t of data.tags) {
                tryVerify(() => Probe.find(page, "tag_" + t) !== null, 3000, "chip " + t)
                mouseClick(Probe.find(page, "tag_" + t))
            }
            tryVerify(() => cards(page).length === data.count, 3000)
            compare(grid.columns, data.columns)
            tryVerify(() => cards(page).every(c => Math.abs(c.width - wide) <= 1), 3000,
                      cards(page).map(c => c.width) + " wide, " + wide + " with every game")
        }

        // Pictures for looking at the page (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const tags of [[], ["Clássico"]])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 500, dark: false }, { tag: "narrow-dark", w: 500, dark: true }])
                    out.push({ tag: (tags.length ? "classic-" : "all-") + look.tag, w: look.w, dark: look.dark, tags: tags })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            Theme.dark = data.dark
            KitState.canGoBack = true
            const page = createTemporaryObject(hubPage, suite)
            for (const t of data.tags) {
                tryVerify(() => Probe.find(page, "tag_" + t) !== null, 3000, "chip " + t)
                mouseClick(Probe.find(page, "tag_" + t))
            }
            wait(800)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/games-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }

        // The header is clear over the large card's picture; scrolled, the cards pass under an
        // opaque header instead of through its title and back arrow, in both themes.
        function test_scrolledCardsPassUnderTheHeader_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_scrolledCardsPassUnderTheHeader(data) {
            Theme.dark = data.dark
            KitState.canGoBack = true
            const page = createTemporaryObject(hubPage, suite)
            const bar = Probe.find(page, i => i.hasOwnProperty("titleItem") && i.hasOwnProperty("canGoBack"))
            const scroll = Probe.find(page, i => i.hasOwnProperty("flickable") && i.hasOwnProperty("contentY"))
            tryVerify(() => Probe.shown(Probe.find(page, "largeCard")) && cards(page).length === 6, 3000)
            compare(bar.color.a, 0, "the picture shows through at the top")
            const grid = Probe.find(page, "allGames")
            scroll.contentY = grid.mapToItem(scroll.flickable.contentItem, 0, 0).y
            tryVerify(() => grid.mapToItem(bar, 0, 0).y < bar.height, 3000, "the cards reach the header")
            compare(bar.color.a, 1, "the cards pass under the header")
            compare(Qt.darker(bar.color, 1), Qt.darker(page.backgroundColor, 1))
        }

        // The back arrow reads on the page's black header in both themes (3:1 for an icon).
        function test_backArrowReadsOnTheHeader_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_backArrowReadsOnTheHeader(data) {
            Theme.dark = data.dark
            KitState.canGoBack = true
            const page = createTemporaryObject(hubPage, suite)
            const back = Probe.find(page, i => i.objectName === "backButton" && Probe.shown(i))
            verify(back !== null)
            const icon = Probe.find(back, i => i.hasOwnProperty("name") && i.name === "arrowBack")
            const ratio = Contrast.ratio(icon.color, Qt.darker(page.backgroundColor, 1))
            verify(ratio >= 3, "contrast " + ratio)
        }
        // A chip's label and check mark read on its fill, chosen or not, in both themes (4.5:1).
        function test_chipLabelsReadOnTheirFill_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_chipLabelsReadOnTheirFill(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(hubPage, suite)
            tryVerify(() => Probe.find(page, "tag_Clássico") !== null, 3000)
            const chosen = Probe.find(page, "tag_Clássico")
            mouseClick(chosen)
            tryVerify(() => chosen.selected)
            for (const chip of [chosen, Probe.find(page, "tag_Solo")]) {
                const label = Probe.find(chip, i => i.text === chip.modelData)
                const mark = Probe.find(chip, i => i.hasOwnProperty("name") && i.name === "EvaIcons.checkmark")
                for (const piece of chip.selected ? [label, mark] : [label]) {
                    const ratio = Contrast.ratio(piece.color, chip.color)
                    verify(ratio >= 4.5, chip.modelData + ": " + piece.color + " on " + chip.color + ", contrast " + ratio)
                }
            }
        }

        // At 420 wide the last chip, chosen by keys, stays whole in sight as its check mark widens it.
        function test_chosenChipStaysInSight() {
            suite.width = 420
            const page = createTemporaryObject(hubPage, suite)
            tryVerify(() => Probe.find(page, "tag_Clássico") !== null, 3000)
            const chip = Probe.find(page, "tag_Clássico")
            const row = Probe.find(page, "tagChips")
            page.forceActiveFocus()
            for (let i = 0; i < 12 && !chip.children[chip.children.length - 1].activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(chip.children[chip.children.length - 1].activeFocus, "Tab reaches the chip")
            keyClick(Qt.Key_Space)
            tryVerify(() => chip.selected)
            tryVerify(() => { const r = chip.mapToItem(row, 0, 0); return r.x >= 0 && r.x + chip.width <= row.width + 0.5 }, 2000,
                      "the chip ends inside the row")
        }
    }
}
