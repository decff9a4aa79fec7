import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 800

    Component { id: soon; SoonPage { width: 600; height: 800 } }
    Component { id: privateProfile; PrivateProfilePage { width: 600; height: 800 } }
    Component { id: tryAgain; BoxTryAgain { width: 400 } }
    Component { id: loading; CardLoadingPage { width: 400; height: 300 } }
    Component { id: badge; HighlightMessageCard { colorSystem: "primary" } }
    Component { id: row; BasicHorizontalCard { width: 400 } }
    Component { id: trailingItem; Rectangle { width: 30; height: 30 } }
    Component { id: round; RoundCard { colorSystem: "primary" } }
    Component { id: chip; CardFilter { title: "Mensal" } }
    Component { id: notFound; ChurchNotFoundWidget { width: 1400; height: 900 } }
    Component {
        id: switchRow
        SwitchRow {
            width: 400
            title: "Pix"
            property var toggles: []
            onToggled: on => toggles.push(on)
        }
    }

    TestCase {
        name: "StateViews"
        when: windowShown

        // "Voltar" only when there is somewhere to go back to.
        function test_backButtonFollowsTheRouter_data() {
            return [{ tag: "soon, first page", page: soon, back: false }, { tag: "soon, pushed", page: soon, back: true },
                    { tag: "private, first page", page: privateProfile, back: false },
                    { tag: "private, pushed", page: privateProfile, back: true }]
        }
        function test_backButtonFollowsTheRouter(data) {
            KitState.canGoBack = data.back
            const page = createTemporaryObject(data.page, suite)
            const button = Probe.find(page, "backButton")
            verify(button)
            compare(button.visible, data.back)
            KitState.canGoBack = false
        }

        // The switch stands level with the texts beside it, one line or two; a row without a
        // second line is no taller than its title or its switch.
        function test_switchRowLevelsItsTexts_data() {
            return [{ tag: "title only", line: "" }, { tag: "title and line", line: "Caso desmarcado, será salvo como rascunho." }]
        }
        function test_switchRowLevelsItsTexts(data) {
            const row = createTemporaryObject(switchRow, suite, { line: data.line })
            const toggle = Probe.find(row, "switch")
            const shownTexts = Probe.findAll(row, i => i.text !== undefined && i.text !== "" && i.visible && i !== toggle
                                                       && i.shownText !== undefined)
            compare(shownTexts.length, data.line === "" ? 1 : 2)
            const top = shownTexts[0].mapToItem(row, 0, 0).y
            const last = shownTexts[shownTexts.length - 1]
            const bottom = last.mapToItem(row, 0, last.height).y
            const switchMiddle = toggle.mapToItem(row, 0, toggle.height / 2).y
            fuzzyCompare((top + bottom) / 2, switchMiddle, 1)
            if (data.line === "") compare(row.implicitHeight, Math.max(shownTexts[0].height, toggle.implicitHeight))
            mouseClick(toggle)
            compare(row.toggles, [true])
        }

        function test_tapAnywhereRetries() {
            let runs = 0
            const box = createTemporaryObject(tryAgain, suite, { message: "Falhou", tapAction: () => ++runs })
            mouseClick(box, 10, 10)
            compare(runs, 1)
            mouseClick(Probe.find(box, "tryAgainButton"))
            compare(runs, 2)
        }

        function test_loadingLayouts_data() {
            return [{ tag: "0", theme: 0, bars: 0 }, { tag: "7", theme: 7, bars: 0 },
                    { tag: "rows", theme: 2, bars: 21 }, { tag: "compact rows", theme: 3, bars: 21 },
                    { tag: "general", theme: 4, bars: 6 }, { tag: "two bars", theme: 5, bars: 2 },
                    { tag: "small bars", theme: 6, bars: 2 }, { tag: "dashboard", theme: 1, bars: 14 }]
        }
        function test_loadingLayouts(data) {
            const view = createTemporaryObject(loading, suite, { theme: data.theme })
            wait(0)
            compare(Probe.findAll(view, i => i.objectName === "placeholderBar" && i.visible).length, data.bars)
        }

        function test_barShadesDiffer() {
            const view = createTemporaryObject(loading, suite, { theme: 2 })
            wait(0)
            const shades = {}
            for (const bar of Probe.findAll(view, "placeholderBar")) {
                verify(bar.shade >= 0.5 && bar.shade <= 1)
                shades[bar.shade] = true
            }
            verify(Object.keys(shades).length > 1)
        }

        function test_blankBadgeTakesNoSpace_data() {
            return [{ tag: "empty", text: "", shown: false }, { tag: "blanks", text: "   ", shown: false },
                    { tag: "null", text: "null", shown: false }, { tag: "text", text: "Ativo", shown: true }]
        }
        function test_blankBadgeTakesNoSpace(data) {
            const card = createTemporaryObject(badge, suite, { text: data.text })
            compare(card.visible, data.shown)
            compare(card.implicitWidth > 0, data.shown)
        }

        function test_rowEndItem_data() {
            return [{ tag: "nothing", tap: false, trailing: false, end: "none" },
                    { tag: "tap only", tap: true, trailing: false, end: "chevron" },
                    { tag: "trailing and tap", tap: true, trailing: true, end: "trailing" }]
        }
        function test_rowEndItem(data) {
            let taps = 0
            const props = { title: "Taxa", description: "R$ 1,00" }
            if (data.tap) props.tapAction = () => ++taps
            if (data.trailing) props.trailing = trailingItem
            const card = createTemporaryObject(row, suite, props)
            compare(card.endItem, data.end)
            mouseClick(card, 40, card.height / 2)
            compare(taps, data.tap ? 1 : 0)
        }

        function test_blankTitleHidesItsGap() {
            const card = createTemporaryObject(row, suite, { title: "   ", description: "Só a descrição" })
            verify(!Probe.find(card, "cardTitle").visible)
            verify(Probe.find(card, "cardDescription").visible)
        }

        function test_roundCardLabel() {
            const blank = createTemporaryObject(round, suite, { label: "  " })
            verify(!Probe.find(blank, "roundLabel").visible)
            const longCard = createTemporaryObject(round, suite, { label: "Um rótulo muito longo que não cabe em duas linhas de oitenta" })
            compare(longCard.width, 80)
            verify(Probe.find(longCard, "roundLabel").lineCount <= 2)
            mouseClick(Probe.find(longCard, "roundButton"))  // no action: nothing happens
        }

        // Shortcuts side by side read alike: a label only shrinks for a word wider than the card,
        // and then just enough for that word to show whole.
        function test_roundCardLabelSize_data() {
            return [{ tag: "one line", label: "Taxas", shrinks: false },
                    { tag: "two lines", label: "Extrato da conta", shrinks: false },
                    { tag: "wide word among others", label: "Importação e Conciliação", shrinks: true },
                    { tag: "wide word", label: "Ver lançamentosxx", shrinks: true }]
        }
        function test_roundCardLabelSize(row) {
            const card = createTemporaryObject(round, suite, { label: row.label })
            const label = Probe.find(card, "roundLabel")
            const drawn = Probe.findAll(label, o => o.elide !== undefined)[0]
            tryVerify(() => drawn.fontInfo.pixelSize > 0)
            compare(drawn.fontInfo.pixelSize < VType.bodyMedium, row.shrinks, "drawn at " + drawn.fontInfo.pixelSize)
            verify(!label.truncated)
            verify(label.lineCount <= 2)
        }

        function test_chipColours() {
            const selected = createTemporaryObject(chip, suite, { selected: true })
            compare(Probe.find(selected, "chipFill").color, Theme.primary)
            compare(selected.ink, Theme.onPrimary)
            const plain = createTemporaryObject(chip, suite, { backgroundColor: "red", foregroundColor: "blue" })
            compare(Probe.find(plain, "chipFill").color, Theme.secondaryContainer)
            compare(plain.ink, Theme.onSecondaryContainer)
            const glass = createTemporaryObject(chip, suite, { glass: true })
            compare(Probe.find(glass, "chipFill").color, Qt.rgba(0, 0, 0, 0))
        }

        function test_reasonsPanelKeeps600() {
            const page = createTemporaryObject(notFound, suite)
            wait(0)
            compare(Probe.find(page, "reasonsPanel").width, 600)
        }
    }
}
