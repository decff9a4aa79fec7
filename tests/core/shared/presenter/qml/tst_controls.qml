import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Test

Item {
    id: suite
    width: 800
    height: 700

    Component { id: textOf; VText {} }
    Component { id: iconOf; VIcon { size: 30; color: "#ff0000" } }
    Component { id: fieldOf; VTextField { width: 300 } }
    Component { id: smallSuffix; Rectangle { objectName: "suffixPiece"; width: 20; height: 20 } }
    Component { id: tallSuffix; Rectangle { objectName: "suffixPiece"; width: 40; height: 40 } }
    Component {
        id: boundFieldOf
        VTextField {
            property string value
            width: 300
            maxLength: 5
            text: value
            onChanged: (t) => value = t
        }
    }
    TextEdit { id: clipboardSource; visible: false }
    Component { id: buttonOf; VButton {} }
    Component { id: appBarOf; VAppBar { width: 400; title: "Página" } }
    Component { id: appBarWithAction; VAppBar { width: 420; title: "Dashboard Administrativo"; VToolButton { text: "↻" } } }
    Component { id: busyOf; VBusyIndicator {} }
    Component {
        id: toolButtonOf
        VToolButton {
            property int clicks: 0
            contentItem: VIcon { name: "arrowBack" }
            onClicked: clicks++
        }
    }
    Component {
        id: dropdownOf
        VDropdown { width: 300; items: ["A", "B", "C"]; value: "A" }
    }
    Component {
        id: longDropdownOf
        VDropdown { width: 300; items: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"]; value: "1" }
    }
    Component {
        id: scrollOf
        VScrollView {
            width: 400
            height: 300
            Rectangle { width: 380; height: 5000; color: "gray" }
        }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function cleanup() { KitState.hideAmounts = false }

        function test_textFollowsHideAmounts() {
            const t = createTemporaryObject(textOf, suite, { text: "Saldo {{R$ 5,00}}" })
            compare(t.shownText, "Saldo R$ 5,00")
            KitState.hideAmounts = true
            compare(t.shownText, "Saldo ••••")
            KitState.hideAmounts = false
            compare(t.shownText, "Saldo R$ 5,00")
        }

        function test_textShown_data() {
            return [
                { tag: "plain", text: "Igreja Batista", variables: undefined, hide: false, shown: "Igreja Batista" },
                { tag: "single braces stay", text: "Chaves {100}", variables: undefined, hide: true, shown: "Chaves {100}" },
                { tag: "marked, shown", text: "Saldo {{R$ 5,00}}", variables: undefined, hide: false, shown: "Saldo R$ 5,00" },
                { tag: "marked, hidden", text: "Saldo {{R$ 5,00}}", variables: undefined, hide: true, shown: "Saldo ••••" },
                { tag: "variable filled", text: "Olá, {nome}", variables: { "{nome}": "Ana" }, hide: true, shown: "Olá, Ana" },
                // A value given through a variable is masked like one written in the text.
                { tag: "variable brings a marked value", text: "Saldo {valor}", variables: { "{valor}": "{{R$ 9,00}}" },
                  hide: true, shown: "Saldo ••••" },
                { tag: "empty variables", text: "Saldo {{R$ 5,00}}", variables: ({}), hide: false, shown: "Saldo R$ 5,00" }
            ]
        }
        function test_textShown(data) {
            const t = createTemporaryObject(textOf, suite, { text: data.text, variables: data.variables })
            KitState.hideAmounts = data.hide
            compare(t.shownText, data.shown)
            compare(t.children[0].text, data.shown)
        }

        // The drawing item of an icon (its loader's item), or null.
        function iconArt(icon) {
            for (let i = 0; i < icon.children.length; ++i) if (icon.children[i].item !== undefined) return icon.children[i].item
            return null
        }
        function test_iconKinds_data() {
            return [
                { tag: "glyph", name: "EvaIcons.homeOutline", glyph: true, art: "" },
                { tag: "image", name: "qrc:/Velmar/Presenter/icons/close.svg", glyph: false, art: "image" },
                { tag: "picture", name: "https://example.org/foto.png", glyph: false, art: "picture" },
                { tag: "empty", name: "", glyph: false, art: "" }
            ]
        }
        // Only an image or a picture gets a drawing item, made from the icon's own properties;
        // a change of name to a glyph removes it.
        function test_iconKinds(data) {
            const icon = createTemporaryObject(iconOf, suite, { name: data.name })
            compare(icon.implicitWidth, data.name === "" ? 0 : 30)
            compare(icon.children[0].text !== "", data.glyph)
            // Even with no glyph the text keeps a family: an empty one makes Qt open one more
            // font file just to measure the empty line.
            verify(icon.children[0].font.family !== "")
            const art = iconArt(icon)
            if (data.art === "") {
                compare(art, null)
                return
            }
            verify(art !== null)
            compare(art.width, 30)
            if (data.art === "image") {
                compare(String(art.source), data.name)
                compare(art.color, icon.color)
                compare(art.sourceSize, Qt.size(30, 30))
            } else {
                compare(art.url, data.name)
                compare(art.radius, 5)
            }
            icon.name = "EvaIcons.homeOutline"
            compare(iconArt(icon), null)
            verify(icon.children[0].text !== "")
        }

        function test_fieldLines() {
            const fixed = createTemporaryObject(fieldOf, suite, { minLines: 3 })
            const growing = createTemporaryObject(fieldOf, suite, { minLines: 3, maxLines: 5 })
            wait(250)
            const h3 = fixed.height
            compare(growing.height, h3)
            const many = "um\ndois\ntrês\nquatro\ncinco\nseis\nsete"
            fixed.text = many
            growing.text = many
            wait(300)
            compare(fixed.height, h3)
            verify(growing.height > h3)
            const h5 = growing.height
            growing.text = many + "\noito\nnove"
            wait(300)
            compare(growing.height, h5)
        }

        // A one-line field's suffix (a calendar icon, an add button) stands on the middle of the
        // box, the label's row included, not on the text line under the label; the help line
        // under the box does not count.
        function test_fieldSuffixOnTheBoxMiddle_data() {
            return [{ tag: "label, icon", labelText: "Data", suffix: smallSuffix },
                    { tag: "label, button", labelText: "Escrituras/Versículos", suffix: tallSuffix },
                    { tag: "label, help line", labelText: "Data", helperText: "dd/mm/aaaa", suffix: smallSuffix },
                    { tag: "label, typed", labelText: "Data", text: "21/12/2026", suffix: smallSuffix },
                    { tag: "no label, icon", labelText: "", suffix: smallSuffix },
                    { tag: "no label, button", labelText: "", suffix: tallSuffix },
                    { tag: "large, label", labelText: "Valor", large: true, suffix: smallSuffix }]
        }
        function test_fieldSuffixOnTheBoxMiddle(data) {
            const field = createTemporaryObject(fieldOf, suite, { labelText: data.labelText, helperText: data.helperText || "",
                                                                  text: data.text || "", large: data.large || false,
                                                                  suffixIcon: data.suffix })
            const box = field.children[0].children[0]
            const piece = Probe.find(field, "suffixPiece")
            const middle = () => piece.mapToItem(box, 0, piece.height / 2).y
            tryVerify(() => Math.abs(middle() - box.height / 2) <= 1, 1000,
                      "suffix centred at " + middle() + " on a box " + box.height + " high")
        }

        // A box of several lines shows its whole hint; a one-line field keeps its hint on one line.
        function test_fieldHintFillsItsLines() {
            const hint = "Explique como esse recurso funciona e o que ele fará. Podemos apenas analisar solicitações detalhadas."
            const box = createTemporaryObject(fieldOf, suite, { minLines: 4, hintText: hint })
            const line = createTemporaryObject(fieldOf, suite, { hintText: hint })
            const boxHint = Probe.find(box, "hint")
            verify(!boxHint.truncated)
            verify(boxHint.lineCount > 1)
            compare(Probe.find(line, "hint").lineCount, 1)
        }

        // A click on a picker's field (a read-only one) opens the picker once, wherever on the box,
        // its shown text included.
        function test_readOnlyFieldTapsOnce_data() {
            return [{ tag: "label", x: 0.5, y: 0.2 }, { tag: "text line", x: 0.3, y: 0.6 }, { tag: "hint", x: 0.1, y: 0.6 },
                    { tag: "right end", x: 0.95, y: 0.6 }, { tag: "date", x: 0.2, y: 0.6, text: "21/12/2026" },
                    { tag: "centre", x: 0.5, y: 0.5, text: "21/12/2026" }]
        }
        function test_readOnlyFieldTapsOnce(data) {
            const field = createTemporaryObject(fieldOf, suite, { readOnly: true, labelText: "Data", hintText: "dd/mm/aaaa",
                                                                  text: data.text || "" })
            let taps = 0
            field.tap.connect(() => taps++)
            mouseClick(field, field.width * data.x, field.height * data.y)
            compare(taps, 1)
        }

        function test_fieldMaxLengthAndMask() {
            const f = createTemporaryObject(fieldOf, suite, { maxLength: 5 })
            f.input.forceActiveFocus()
            keyClick("1"); keyClick("2"); keyClick("3"); keyClick("4"); keyClick("5"); keyClick("6")
            compare(f.text, "12345")
            const cep = createTemporaryObject(fieldOf, suite, { mask: "##.###-###", maxLength: 10 })
            cep.input.forceActiveFocus()
            for (const c of "01310100x9") keyClick(c)
            compare(cep.text, "01.310-100")
        }

        // The page's value and what is typed or pasted: only the inserted text gives way to the limit.
        function test_fieldMaxLengthKeepsText_data() {
            return [
                { tag: "page sets a longer text", value: "abcdefgh", caret: -1, keys: "", paste: "", text: "abcdefgh" },
                { tag: "typed at the end", value: "abcde", caret: 5, keys: "xy", paste: "", text: "abcde" },
                { tag: "typed in the middle", value: "abcde", caret: 2, keys: "x", paste: "", text: "abcde" },
                { tag: "typed into a near-full field", value: "abcd", caret: 1, keys: "xy", paste: "", text: "axbcd" },
                { tag: "repeated letters", value: "aaaa", caret: 1, keys: "aa", paste: "", text: "aaaaa" },
                { tag: "pasted at the end", value: "ab", caret: 2, keys: "", paste: "123456", text: "ab123" },
                { tag: "pasted in the middle", value: "ab", caret: 1, keys: "", paste: "123456", text: "a123b" },
            ]
        }
        function test_fieldMaxLengthKeepsText(data) {
            const f = createTemporaryObject(boundFieldOf, suite)
            f.value = data.value
            compare(f.text, data.value)
            if (data.caret < 0) {
                compare(f.value, data.value)
                return
            }
            f.input.forceActiveFocus()
            f.input.cursorPosition = data.caret
            for (const c of data.keys) keyClick(c)
            if (data.paste !== "") {
                clipboardSource.text = data.paste
                clipboardSource.selectAll()
                clipboardSource.copy()
                f.input.paste()
            }
            compare(f.text, data.text)
            compare(f.value, data.text)
            compare(f.input.cursorPosition, data.caret + data.text.length - data.value.length)
        }

        function test_appBarBackButton_data() {
            return [
                { tag: "first route", canGoBack: false, imply: true, leading: false, width: 0 },
                { tag: "pushed page", canGoBack: true, imply: true, leading: false, width: 63 },
                { tag: "no automatic leading", canGoBack: true, imply: false, leading: false, width: 0 },
                { tag: "own leading", canGoBack: false, imply: false, leading: true, width: 63 },
            ]
        }
        function test_appBarBackButton(data) {
            KitState.canGoBack = data.canGoBack
            const props = { automaticallyImplyLeading: data.imply }
            if (data.leading) props.leading = textOf
            const bar = createTemporaryObject(appBarOf, suite, props)
            compare(bar.leadingWidth, data.width)
            compare(findChild(bar, "backButton") !== null, data.canGoBack && data.imply && !data.leading)
            let back = 0, home = []
            const onBack = () => back++
            const onHome = (p) => home.push(p)
            KitState.backRequested.connect(onBack)
            KitState.navigateRequested.connect(onHome)
            KitState.goBack()
            KitState.backRequested.disconnect(onBack)
            KitState.navigateRequested.disconnect(onHome)
            compare(back, data.canGoBack ? 1 : 0)
            compare(home, data.canGoBack ? [] : ["/"])
            KitState.canGoBack = false
        }

        // A title is cut inside its room once the bar is too narrow for it, and whole again when it
        // widens, without a warning on the way.
        function test_appBarTitleFollowsTheWidth_data() {
            return [{ tag: "left", center: undefined }, { tag: "centred", center: true }]
        }
        function test_appBarTitleFollowsTheWidth(data) {
            const bar = createTemporaryObject(appBarWithAction, suite, { centerTitle: data.center })
            const title = Probe.find(bar, o => o.text === "Dashboard Administrativo")
            const check = (w) => {
                bar.width = w
                wait(5)
                verify(title.x >= 0 && title.x + title.width <= w - 12, "inside the bar at " + w)
            }
            for (let w = 420; w > 150; w -= 7) check(w)
            verify(title.truncated, "cut when narrow")
            for (let w = 150; w < 900; w += 13) check(w)
            verify(!title.truncated, "whole when it fits")
        }

        function test_disabledButtonIgnoresPresses() {
            let presses = 0
            const b = createTemporaryObject(buttonOf, suite, { label: "Salvar", enabled: false })
            b.clicked.connect(() => presses++)
            mouseClick(b)
            compare(presses, 0)
            b.enabled = true
            mouseClick(b)
            compare(presses, 1)
            verify(b.width >= 60)
            verify(b.height >= 48)
        }

        function test_dropdownChoice_data() {
            return [ { tag: "interactive", interactive: true, expected: ["B"] },
                     { tag: "not interactive", interactive: false, expected: [] } ]
        }
        function test_dropdownChoice(data) {
            const got = []
            const d = createTemporaryObject(dropdownOf, suite, { enableInteractiveSelection: data.interactive })
            d.changed.connect((v) => got.push(v))
            d.open()
            tryCompare(d, "popupOpen", true)
            d.choose(1)
            compare(got, data.expected)
            compare(d.value, "A")
        }

        // A list longer than the popup shows the kit's bar, and the wheel reaches its last choice;
        // a short one has no bar.
        function test_dropdownListScrolls_data() {
            return [{ tag: "short", component: dropdownOf, bar: false }, { tag: "long", component: longDropdownOf, bar: true }]
        }
        function test_dropdownListScrolls(data) {
            const d = createTemporaryObject(data.component, suite)
            d.open()
            tryCompare(d, "popupOpen", true)
            wait(50)
            const bar = Probe.find(d, "dropdownScrollBar")
            compare(!!bar && Probe.shown(bar), data.bar)
            if (!data.bar) return
            const list = bar.parent
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120 * 12)
            tryVerify(() => list.atYEnd, 2000)
            verify(bar.position > 0)
        }

        function test_scrollKeys() {
            KitState.windowHeight = 700
            const v = createTemporaryObject(scrollOf, suite)
            v.forceActiveFocus()
            keyClick(Qt.Key_Down)
            wait(50)
            verify(v.contentY > 0 && v.contentY < 100)
            tryCompare(v, "contentY", 100, 400)
            keyClick(Qt.Key_PageDown)
            tryCompare(v, "contentY", 800, 600)   // the window's height, not the view's
            keyClick(Qt.Key_End)
            tryCompare(v, "contentY", 4700, 600)
            keyClick(Qt.Key_Home)
            tryCompare(v, "contentY", 0, 600)
            keyClick(Qt.Key_Up)
            wait(300)
            compare(v.contentY, 0)
        }

        // A button makes an icon only for the sides that name one, wired to the button, with
        // 8 px between each icon and the caption (16 between two icons without one); naming one
        // later makes it then.
        function test_buttonIcons_data() {
            const home = "EvaIcons.homeOutline", link = "EvaIcons.externalLinkOutline"
            return [
                { tag: "none", label: "Salvar com nome", lead: "", trail: "" },
                { tag: "leading", label: "Salvar com nome", lead: home, trail: "" },
                { tag: "trailing", label: "Salvar com nome", lead: "", trail: link },
                { tag: "both", label: "Salvar com nome", lead: home, trail: link },
                { tag: "both, no label", label: "", lead: home, trail: link }
            ]
        }
        function test_buttonIcons(data) {
            const b = createTemporaryObject(buttonOf, suite, { label: data.label, leadingIcon: data.lead, trailingIcon: data.trail })
            const icons = () => Probe.findAll(b, i => i.resolved !== undefined && i.isPicture !== undefined)
            const named = (name) => icons().find(i => i.name === name)
            const x = (item) => item.mapToItem(b, 0, 0).x
            const caption = data.label === "" ? null : Probe.find(b, i => i.shownText === data.label)
            const captionWidth = caption ? caption.width : 0
            const sides = (data.lead !== "" ? 1 : 0) + (data.trail !== "" ? 1 : 0)
            compare(icons().length, sides)
            compare(b.implicitWidth, Math.max(60, 48 + 26 * sides + (caption ? caption.implicitWidth : 0)))
            // The whole row is centred in the button.
            const rowX = data.lead !== "" ? x(named(data.lead)) : x(caption)
            compare(rowX, (b.width - captionWidth - 26 * sides) / 2)
            for (const name of [data.lead, data.trail].filter(n => n !== "")) {
                const icon = named(name)
                compare(icon.size, 18)
                compare(icon.color, b.colors.text)
                compare(icon.mapToItem(b, 0, icon.height / 2).y, b.height / 2)
            }
            if (caption && data.lead !== "") compare(x(caption) - x(named(data.lead)), 26)
            if (caption && data.trail !== "") compare(x(named(data.trail)) - x(caption) - captionWidth, 8)
            if (data.lead !== "" && data.trail !== "") compare(x(named(data.trail)) - x(named(data.lead)), 26 + captionWidth + 8)
            b.leadingIcon = "EvaIcons.settings2Outline"
            verify(named("EvaIcons.settings2Outline") !== undefined, "an icon named later is made")
            compare(icons().length, sides + (data.lead !== "" ? 0 : 1))
            b.leadingIcon = ""
            verify(named("EvaIcons.settings2Outline") === undefined)
        }

        // The kit's own indicator: it moves while running and shown, and fades out and holds
        // still once stopped.
        function test_busyIndicatorTurnsWhileRunning() {
            const busy = createTemporaryObject(busyOf, suite, { running: true })
            const arc = busy.contentItem
            compare(busy.implicitWidth, 60)
            const span = arc.span, start = arc.start
            tryVerify(() => arc.span !== span && arc.start !== start, 2000, "moves while running")
            verify(arc.span >= 20 && arc.span <= 270)
            busy.running = false
            tryCompare(arc, "opacity", 0, 1000)
            const still = arc.span
            wait(100)
            compare(arc.span, still, "holds still once stopped")
            busy.running = true
            busy.visible = false
            const hidden = arc.span
            wait(100)
            compare(arc.span, hidden, "a hidden indicator does not move")
        }

        function test_toolButtonTakesPointerAndKeys() {
            const before = createTemporaryObject(buttonOf, suite, { label: "Antes" })
            const button = createTemporaryObject(toolButtonOf, suite)
            compare(button.implicitWidth, 48)
            compare(button.background.width, 40)
            mouseClick(button)
            compare(button.clicks, 1)
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            verify(findChild(button, "focusRing").shown, "ringed when Tab reaches it")
            for (const key of [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space]) keyClick(key)
            compare(button.clicks, 4)
        }

        function test_scrollbarAbove600_data() {
            return [ { tag: "600", width: 600, bar: false }, { tag: "601", width: 601, bar: true } ]
        }
        function test_scrollbarAbove600(data) {
            KitState.windowWidth = data.width
            const v = createTemporaryObject(scrollOf, suite)
            compare(v.scrollbar, data.bar)
        }
    }
}
