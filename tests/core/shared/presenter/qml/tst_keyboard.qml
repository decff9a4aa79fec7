import QtQuick
import QtQuick.Controls
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Containers
import Velmar.Test
import Velmar.Theme

// What a person at a keyboard meets in the kit: which dialog button confirms and where it
// stands, Enter and Escape in dialogs and pickers, Tab through a form, and the focus mark.
Item {
    id: suite
    width: 1000
    height: 700

    VFeedbackHost { id: host; followsWindow: false }

    Component {
        id: form
        Column {
            property alias first: first
            property alias second: second
            property alias choice: choice
            property alias card: card
            property alias chip: chip
            property alias save: save
            y: 200
            width: 400
            spacing: 8
            VTextField { id: first; objectName: "first"; width: parent.width; labelText: "Nome" }
            VTextField { id: second; objectName: "second"; width: parent.width; labelText: "Sobrenome" }
            VDropdown { id: choice; objectName: "choice"; width: parent.width; labelText: "Tipo"; items: [{ label: "A", value: "a" }] }
            BasicHorizontalCard { id: card; objectName: "card"; width: parent.width; title: "Detalhes"; tapAction: () => {} }
            CardFilter { id: chip; objectName: "chip"; width: 120; title: "Todos"; tapAction: () => {} }
            VButton { id: save; objectName: "save"; label: "Salvar" }
        }
    }
    // A field, then a two-way switch with its first segment selected.
    Component {
        id: segmentForm
        Column {
            property alias first: first
            property alias toggle: toggle
            x: 20
            y: 200
            spacing: 8
            VTextField { id: first; width: 300; labelText: "Nome" }
            SegmentToggle { id: toggle; labels: ["Por aplicativo", "Por pessoa"] }
        }
    }
    // A form page as the finance entry draws it: a choice of kind, then the amount.
    Component {
        id: amountForm
        VScrollView {
            property alias amount: amount
            width: 500
            height: 400
            Column {
                width: 400
                Rectangle { width: 150; height: 40; radius: 20; KeyTapTarget { radius: 23 } }
                VMaskedField { id: amount; width: 300; kind: MaskedInput.Money; labelText: "Valor em R$" }
            }
        }
    }
    // A view longer than its window, with a row of tiles wider than it at the end.
    Component {
        id: longView
        Flickable {
            width: 300
            height: 200
            contentHeight: tiles.height
            Column {
                id: tiles
                Repeater {
                    model: 8
                    Rectangle { objectName: "tile" + index; width: 300; height: 60; KeyTapTarget { objectName: "key" + index } }
                }
                Flickable {
                    width: 300
                    height: 60
                    contentWidth: strip.width
                    Row {
                        id: strip
                        Repeater {
                            model: 6
                            Rectangle { width: 100; height: 60; KeyTapTarget { objectName: "side" + index } }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: longForm
        VScrollView {
            width: 400
            height: 300
            Column {
                width: 380
                spacing: 40
                Repeater {
                    model: 8
                    VTextField { objectName: "field" + index; width: parent.width; labelText: "Campo " + index; helperText: "Como preencher o campo " + index }
                }
            }
        }
    }
    // A card with a control of its own inside, as the list rows draw them.
    Component {
        id: tapCard
        Rectangle {
            property alias target: target
            property alias inner: inner
            property int taps: 0
            property int innerClicks: 0
            property int glyphClicks: 0
            width: 300
            height: 100
            Button { id: inner; x: 200; y: 20; width: 80; height: 40; text: "⋮"; onClicked: parent.innerClicks++ }
            GlyphButton { x: 120; y: 50; icon: "EvaIcons.moreVertical"; onClicked: parent.glyphClicks++ }
            TapTarget { id: target; radius: 4; onActivated: parent.taps++ }
        }
    }
    // A tappable box with tappable pills inside, as the assistant box draws its prompts.
    Component {
        id: nestedTap
        Rectangle {
            property alias pill: pill
            property int boxTaps: 0
            property int pillTaps: 0
            width: 300
            height: 100
            TapTarget { onActivated: parent.boxTaps++ }
            Item {
                x: 20; y: 20; width: 200; height: 60
                Rectangle {
                    id: pill
                    x: 100; width: 80; height: 40
                    property bool keeps: false
                    TapTarget { keepsPress: pill.keeps; onActivated: pill.parent.parent.pillTaps++ }
                }
            }
        }
    }
    Component {
        id: tapRow
        Column {
            Rectangle { width: 300; height: 50; TapTarget {} }
            Rectangle { width: 300; height: 50; TapTarget {} }
        }
    }
    // A lazy grid whose view ends between two rows: cards of 100 in one column, 20 apart, seen
    // through a 340-high window (the fourth row starts just below it).
    Component {
        id: lazyCards
        Flickable {
            id: view
            property alias grid: lazyGrid
            width: 400
            height: 340
            contentHeight: lazyGrid.height
            QzGrid {
                id: lazyGrid
                width: 400
                verticalSpacing: 20
                viewTop: view.contentY
                viewHeight: view.height
                rowHeightHint: 100
                Repeater {
                    model: 12
                    LazyGridCell {
                        required property int index
                        grid: lazyGrid
                        cellIndex: index
                        sourceComponent: Rectangle { implicitHeight: 100; KeyTapTarget { objectName: "card" + index } }
                    }
                }
            }
        }
    }
    Component { id: datePicker; DatePicker {} }
    Component { id: pickedField; VTextField { width: 300; property int taps: 0; onTap: taps++ } }
    Component { id: timePicker; TimePicker {} }
    Component {
        id: tipped
        ToolButton { text: "F5" }
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function init() { KitState.windowWidth = suite.width; KitState.windowHeight = suite.height }
        function cleanup() { while (host.modals.length) { host.closeTop(undefined); wait(20) } }

        function openDialog(title, options) {
            let answer = "open"
            const dialog = VModal.showVDialog(title, options, (v) => answer = v)
            tryCompare(dialog, "opened", true)
            return { dialog: dialog, answer: () => answer }
        }
        function buttonsOf(dialog) {
            return Probe.findAll(dialog.contentItem, i => i.label !== undefined && i.clicked !== undefined && Probe.shown(i))
                        .sort((a, b) => a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x)
        }

        // Whatever order and flags a page gives, the dismissing buttons are drawn plain or
        // outlined on the left and the confirming one filled at the bottom right.
        function test_dialogButtons_data() {
            return [
                { tag: "dismiss, then confirm", buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                                                          { label: "Sim, remover", value: true, primary: true }],
                  labels: ["Não, manter", "Sim, remover"], filled: [false, true], confirmed: true },
                { tag: "outlined without primary false", buttons: [{ label: "Não", value: false, outlined: true },
                                                                   { label: "Sair", value: true, primary: true }],
                  labels: ["Não", "Sair"], filled: [false, true], confirmed: true },
                { tag: "confirm given first", buttons: [{ label: "Enviar", value: "send", primary: true },
                                                        { label: "Cancelar", value: false, secondary: true }],
                  labels: ["Cancelar", "Enviar"], filled: [false, true], confirmed: "send" },
                { tag: "none: one filled Fechar", buttons: undefined, labels: ["Fechar"], filled: [true], confirmed: undefined },
            ]
        }
        function test_dialogButtons(data) {
            const d = openDialog("Deseja sair da sua conta?", { description: "x", buttons: data.buttons })
            const buttons = buttonsOf(d.dialog)
            compare(buttons.map(b => b.label), data.labels)
            compare(buttons.map(b => b.primary), data.filled)
            const right = d.dialog.contentItem.mapToItem(null, d.dialog.contentItem.width, 0).x
            const last = buttons[buttons.length - 1]
            // At the right edge (the row's spacing is all that may stand after the last one).
            fuzzyCompare(last.mapToItem(null, last.width, 0).x, right - 4, 4)
            for (const b of buttons) compare(b.mapToItem(null, 0, 0).y, last.mapToItem(null, 0, 0).y)
            mouseClick(last)
            tryVerify(() => d.answer() !== "open" || data.confirmed === undefined)
            tryVerify(() => host.modals.length === 0)
            compare(d.answer(), data.confirmed)
        }

        // A dialog opened with the mouse hands the keys back to the button that opened it, with
        // no focus mark, so the next Tab goes on from there instead of from the page's top.
        function test_mouseOpenedDialogGivesTheKeysBack_data() {
            return [{ tag: "closed by the mouse", escape: false }, { tag: "closed by Escape", escape: true }]
        }
        function test_mouseOpenedDialogGivesTheKeysBack(data) {
            const f = createTemporaryObject(form, suite)
            let dialog = null
            f.save.clicked.connect(() => { dialog = VModal.showVDialog("Ocorreu um erro", { description: "x" }, null) })
            mouseClick(f.save)
            tryVerify(() => dialog && dialog.opened)
            if (data.escape) keyClick(Qt.Key_Escape)
            else mouseClick(buttonsOf(dialog)[0])
            tryVerify(() => host.modals.length === 0)
            tryVerify(() => f.save.activeFocus, 1000, "the keys are on " + suite.Window.activeFocusItem)
            verify(!f.save.visualFocus, "no focus mark after the mouse")
            keyClick(Qt.Key_Backtab)
            verify(f.chip.activeFocus || Probe.find(f.chip, o => o.activeFocus === true) !== null,
                   "Shift+Tab goes to what stands before the button, not on " + suite.Window.activeFocusItem)
        }

        // A plain alert: Enter presses the default (filled) button, or the only one there is;
        // after Tab has put the focus on a button, Enter presses that one; Escape dismisses.
        function test_alertKeys_data() {
            const twoButtons = [{ label: "Não, manter", value: "keep", outlined: true }, { label: "Sim, remover", value: "remove", primary: true }]
            return [
                { tag: "Enter confirms", buttons: twoButtons, key: Qt.Key_Return, tabTo: "", answer: "remove" },
                { tag: "keypad Enter confirms", buttons: twoButtons, key: Qt.Key_Enter, tabTo: "", answer: "remove" },
                { tag: "Enter on the focused dismiss button", buttons: twoButtons, key: Qt.Key_Return, tabTo: "Não, manter", answer: "keep" },
                { tag: "Enter on the focused confirm button", buttons: twoButtons, key: Qt.Key_Return, tabTo: "Sim, remover", answer: "remove" },
                { tag: "Escape dismisses", buttons: twoButtons, key: Qt.Key_Escape, tabTo: "", answer: undefined },
                { tag: "a lone outlined button is the default", buttons: [{ label: "Fechar", value: "closed", outlined: true }],
                  key: Qt.Key_Return, tabTo: "", answer: "closed" },
            ]
        }
        function test_alertKeys(data) {
            const d = openDialog("Deseja remover este item?", { description: "x", buttons: data.buttons })
            if (data.tabTo !== "") {
                const target = buttonsOf(d.dialog).find(b => b.label === data.tabTo)
                for (let i = 0; i < 4 && !target.activeFocus; ++i) keyClick(Qt.Key_Tab)
                verify(target.activeFocus, "Tab reaches " + data.tabTo)
            }
            keyClick(data.key)
            tryVerify(() => host.modals.length === 0, 2000, "the key closes the dialog")
            compare(d.answer(), data.answer)
        }

        // A one-field dialog: Enter confirms with the text, Escape dismisses with nothing.
        function test_fieldDialogKeys_data() {
            return [ { tag: "Return", key: Qt.Key_Return, answer: "Atas" },
                     { tag: "Enter", key: Qt.Key_Enter, answer: "Atas" },
                     { tag: "Escape", key: Qt.Key_Escape, answer: undefined } ]
        }
        function test_fieldDialogKeys(data) {
            let answer = "open"
            const dialog = VModal.askText("Nova Pasta", { hintText: "Digite o nome da pasta" }, (v) => answer = v)
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog.contentItem, "dialogField")
            tryVerify(() => field.input.activeFocus, 2000, "the field takes the caret")
            for (const c of "Atas") keyClick(c)
            keyClick(data.key)
            tryVerify(() => answer !== "open" || data.answer === undefined)
            tryVerify(() => host.modals.length === 0)
            compare(answer, data.answer)
        }

        // A read-only field whose press opens a picker opens it from the keys too; a field
        // being typed into takes its space as a character.
        function test_readOnlyFieldOpensFromTheKeys_data() {
            return [ { tag: "Return", key: Qt.Key_Return, readOnly: true, taps: 1 },
                     { tag: "Enter", key: Qt.Key_Enter, readOnly: true, taps: 1 },
                     { tag: "Space", key: Qt.Key_Space, readOnly: true, taps: 1 },
                     { tag: "Space while typing", key: Qt.Key_Space, readOnly: false, taps: 0, text: " " } ]
        }
        function test_readOnlyFieldOpensFromTheKeys(data) {
            const field = createTemporaryObject(pickedField, suite, { readOnly: data.readOnly })
            keyClick(Qt.Key_Tab)
            for (let i = 0; i < 10 && !field.input.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(field.input.activeFocus, "Tab reaches the field")
            keyClick(data.key)
            compare(field.taps, data.taps)
            compare(field.text, data.text || "")
        }

        // Enter takes the picker's shown choice as "OK" would.
        function test_pickerEnter_data() {
            return [
                { tag: "date", component: datePicker, open: (p) => p.openAt("10/03/2026"), text: "10/03/2026" },
                { tag: "date after a click on a day", component: datePicker, open: (p) => p.openAt("10/03/2026"), day: 12, text: "12/03/2026" },
                { tag: "time", component: timePicker, open: (p) => { p.hour = 9; p.minute = 30; p.open() }, text: "09:30" },
                // A notch of the wheel turns a column one step, round past the end.
                { tag: "time turned by the wheel", component: timePicker, open: (p) => { p.hour = 23; p.minute = 30; p.open() },
                  wheel: [-120, -120, 120], text: "01:29" },
                // The arrows walk the days, a week up or down, into the next month, never past a bound.
                { tag: "date walked by the arrows", component: datePicker, open: (p) => p.openAt("10/03/2026"),
                  keys: [Qt.Key_Right, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Left, Qt.Key_Up], text: "24/03/2026" },
                { tag: "date walked into the next month", component: datePicker, open: (p) => p.openAt("28/03/2026"),
                  keys: [Qt.Key_Down], text: "04/04/2026" },
                { tag: "date held at its last day", component: datePicker, props: { maximumDate: new Date(2026, 2, 31) },
                  open: (p) => p.openAt("29/03/2026"), keys: [Qt.Key_Down, Qt.Key_Right], text: "30/03/2026" },
                // A range: the arrows walk a cursor (from the month's first day, or from the chosen
                // end), Enter or Space chooses its day as a click does, and Enter then takes the range.
                { tag: "range chosen by the keys", component: datePicker, props: { mode: DatePickerState.Range },
                  open: (p) => p.openAt("10/03/2026"),
                  keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Return, Qt.Key_Down, Qt.Key_Down, Qt.Key_Space],
                  text: "02/03/2026 - 16/03/2026" },
                { tag: "range walked from its end into the next month", component: datePicker, props: { mode: DatePickerState.Range },
                  open: (p) => p.openRange(new Date(2026, 2, 10), new Date(2026, 2, 28)),
                  keys: [Qt.Key_Right, Qt.Key_Space, Qt.Key_Down, Qt.Key_Left, Qt.Key_Return], text: "29/03/2026 - 04/04/2026" },
                { tag: "range kept by Enter", component: datePicker, props: { mode: DatePickerState.Range },
                  open: (p) => p.openRange(new Date(2026, 2, 10), new Date(2026, 2, 28)), text: "10/03/2026 - 28/03/2026" },
                // Up and Down turn the hours, Tab moves to the minutes.
                { tag: "time turned by the keys", component: timePicker, open: (p) => { p.hour = 9; p.minute = 30; p.open() },
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Tab, Qt.Key_Up], text: "11:29" },
            ]
        }
        function test_pickerEnter(data) {
            const picker = createTemporaryObject(data.component, suite, data.props || {})
            let picked = ""
            picker.picked.connect(function () { picked = arguments[arguments.length - 1] })
            data.open(picker)
            tryCompare(picker, "opened", true)
            if (data.day) {
                // The click remakes the month's cells: the keys must not go with the pressed one.
                mouseClick(Probe.find(picker.contentItem, i => i.modelData !== undefined && i.modelData.inMonth && i.modelData.day === data.day))
                tryCompare(picker.controller, "selectedText", data.text)
            }
            if (data.wheel) {
                const columns = Probe.findAll(picker.contentItem, i => i.visibleItemCount !== undefined)
                compare(columns.length, 2)
                for (const delta of data.wheel) {
                    const column = delta < 0 ? columns[0] : columns[1]
                    mouseWheel(column, column.width / 2, column.height / 2, 0, delta)
                }
            }
            for (const key of data.keys || []) keyClick(key)
            keyClick(Qt.Key_Return)
            tryCompare(picker, "opened", false)
            compare(picked, data.text)
        }

        // A picker closed by Enter or Escape hands the keys back to the field that opened it,
        // so the next Tab goes on from there.
        function test_pickerGivesTheKeysBack_data() {
            return [{ tag: "date, OK", component: datePicker, key: Qt.Key_Return },
                    { tag: "date, Escape", component: datePicker, key: Qt.Key_Escape },
                    { tag: "time, OK", component: timePicker, key: Qt.Key_Return }]
        }
        function test_pickerGivesTheKeysBack(data) {
            const f = createTemporaryObject(form, suite)
            const picker = createTemporaryObject(data.component, f)
            f.first.readOnly = true
            f.first.tap.connect(() => picker.open())
            f.first.input.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(picker, "opened", true)
            keyClick(data.key)
            tryCompare(picker, "opened", false)
            verify(f.first.input.activeFocus, "the keys are back in the field, not on " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(f.second.input.activeFocus, "Tab goes on to the next field")
        }

        // Tab to a field below the fold scrolls the page to it.
        function test_tabScrollsToAField() {
            const view = createTemporaryObject(longForm, suite)
            const last = Probe.find(view, "field7")
            Probe.find(view, "field0").input.forceActiveFocus()
            for (let i = 0; i < 7; ++i) keyClick(Qt.Key_Tab)
            verify(last.input.activeFocus)
            const r = last.mapToItem(view, 0, 0, last.width, last.height)
            verify(view.contentY > 0 && r.y >= 0 && r.y + r.height <= view.height, "field7 at " + r.y + ", contentY " + view.contentY)
        }

        // A date decades back is reached through the years: the month's title opens them, a
        // year goes back to its days, and the day picked there is taken.
        function test_pickerReachesAnotherYear() {
            const today = new Date()
            const picker = createTemporaryObject(datePicker, suite, { minimumDate: new Date(1920, 0, 1), maximumDate: today })
            let picked = ""
            picker.picked.connect(function () { picked = arguments[arguments.length - 1] })
            picker.openAt("")
            tryCompare(picker, "opened", true)
            mouseClick(Probe.find(picker.contentItem, "yearToggle"))
            const years = Probe.find(picker.contentItem, "yearList")
            tryVerify(() => Probe.shown(years))
            compare(picker.years[0], today.getFullYear())
            compare(picker.years[picker.years.length - 1], 1920)
            const shown = () => Probe.find(years, i => i.modelData === today.getFullYear())
            tryVerify(() => shown() !== null && Probe.laidOut(years))
            const top = shown().mapToItem(years, 0, 0).y
            verify(top >= 0 && top + shown().height <= years.height, "this year's row is whole in the list: " + top)
            years.positionViewAtIndex(picker.years.indexOf(1985), GridView.Center)
            const year = () => Probe.find(years, i => i.modelData === 1985 && Probe.shown(i))
            tryVerify(() => year() !== null)
            mouseClick(year())
            tryVerify(() => !Probe.shown(years), 1000, "back to the days")
            compare(picker.controller.visibleYear, 1985)
            const day = Probe.find(picker.contentItem, i => i.modelData !== undefined && i.modelData.inMonth && i.modelData.day === 15)
            tryVerify(() => Probe.shown(day) && Probe.laidOut(day))
            mouseClick(day)
            keyClick(Qt.Key_Return)
            tryCompare(picker, "opened", false)
            compare(picked, "15/" + String(today.getMonth() + 1).padStart(2, "0") + "/1985")
        }

        // Tab walks the form in reading order; what is typed lands in the field Tab reached.
        function test_tabOrder() {
            const f = createTemporaryObject(form, suite)
            f.first.input.forceActiveFocus()
            keyClick("a")
            const order = [f.second, f.choice, f.card, f.chip, f.save]
            for (const item of order) {
                keyClick(Qt.Key_Tab)
                const now = suite.Window.activeFocusItem
                verify(now === item || item.children.length && Probe.find(item, i => i === now) !== null,
                       "Tab reaches " + item.objectName + ", not " + now)
                if (item === f.second) keyClick("b")
            }
            compare(f.first.text, "a")
            compare(f.second.text, "b")
            keyClick(Qt.Key_Backtab)
            verify(Probe.find(f.chip, i => i === suite.Window.activeFocusItem) !== null, "Shift+Tab goes back to the chip")
            f.second.input.forceActiveFocus()
            keyClick(Qt.Key_Backtab)
            verify(f.first.input.activeFocus, "Shift+Tab leaves a field for the one before")
        }

        // The page opens with its scroll view holding the keys; Tab, Tab and the digits fill
        // the amount (the second stop), not a stop that takes no typing.
        function test_tabTabTypesTheAmount() {
            const page = createTemporaryObject(amountForm, suite)
            tryVerify(() => page.activeFocus)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            for (const c of "5000") keyClick(c)
            compare(page.amount.cents, 5000)
        }

        // The mark shows on what Tab reached, and not on a button pressed with the mouse.
        // Tab to an item out of sight scrolls its views to it: the page down, a strip sideways.
        function test_tabScrollsToTheFocus() {
            const view = createTemporaryObject(longView, suite)
            const shown = name => {
                const key = Probe.find(view, name)
                const r = key.mapToItem(view, 0, 0, key.width, key.height)
                return key.activeFocus && r.y >= 0 && r.y + r.height <= view.height && r.x >= 0 && r.x + r.width <= view.width
            }
            Probe.find(view, "key0").forceActiveFocus()
            for (let i = 1; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                verify(shown("key" + i), "key" + i + " at contentY " + view.contentY)
            }
            verify(view.contentY > 0)
            for (let i = 0; i < 6; ++i) keyClick(Qt.Key_Tab)
            verify(shown("side5"), "the last of the strip")
            for (let i = 0; i < 13; ++i) keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(shown("key0"))
            compare(view.contentY, 0)
        }

        // A tap on the card or Enter on its stop act once; the card's own button keeps its click;
        // a disabled target takes neither; the card outlives its target without a crash or a tap.
        function test_tapTarget() {
            const card = createTemporaryObject(tapCard, suite, { y: 100 })
            mouseMove(card, 50, 50)
            compare(Probe.windowCursor(card), Qt.PointingHandCursor)
            mousePress(card, 50, 50)
            verify(card.target.pressed)
            mouseRelease(card, 50, 50)
            compare(card.taps, 1)
            mouseClick(card, 240, 40)
            compare([card.innerClicks, card.taps], [1, 1], "the inner button's click is its own")
            mouseClick(card, 144, 74)
            compare([card.glyphClicks, card.taps], [1, 1], "so is an inner glyph button's")
            card.target.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(card.taps, 2)
            card.target.enabled = false
            mouseClick(card, 50, 50)
            compare(card.taps, 2, "disabled")
            card.target.enabled = true
            card.target.destroy()
            wait(0)
            mouseClick(card, 50, 50)
            compare(card.taps, 2, "no target, no tap")
            const whole = createTemporaryObject(tapRow, suite)
            mouseClick(whole, 50, 70)
            whole.destroy()
            wait(0)
            verify(true, "a card goes with its target")
        }

        // Tab walks a lazy grid card by card, though the view ends just before a row not built.
        function test_tabWalksALazyGrid() {
            const view = createTemporaryObject(lazyCards, suite)
            tryVerify(() => Probe.find(view, "card0") !== null)
            Probe.find(view, "card0").forceActiveFocus(Qt.TabFocusReason)
            for (let i = 1; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                compare(suite.Window.activeFocusItem.objectName, "card" + i)
            }
        }

        // A pill inside a tappable box takes its own tap, however it keeps the press; the box
        // keeps the taps around it, and a hidden or disabled pill no longer covers it.
        function test_nestedTapTargets_data() {
            return [ { tag: "passive", keeps: false }, { tag: "keepsPress", keeps: true } ]
        }
        function test_nestedTapTargets(data) {
            const box = createTemporaryObject(nestedTap, suite, { y: 100 })
            box.pill.keeps = data.keeps
            mouseClick(box, 150, 40)
            compare([box.pillTaps, box.boxTaps], [1, 0], "the pill's tap alone")
            mouseClick(box, 40, 40)
            compare([box.pillTaps, box.boxTaps], [1, 1], "beside the pill, the box")
            box.pill.children[0].enabled = false
            mouseClick(box, 150, 40)
            compare([box.pillTaps, box.boxTaps], [1, 2], "a disabled pill leaves the tap to the box")
            box.pill.children[0].enabled = true
            box.pill.visible = false
            mouseClick(box, 150, 40)
            compare([box.pillTaps, box.boxTaps], [1, 3], "a hidden pill too")
        }

        // A target hidden or disabled while it holds the focus says nothing, and is no Tab stop
        // once the focus has left it.
        function test_tapTargetGoesWhileFocused_data() {
            return [ { tag: "hidden", prop: "visible" }, { tag: "disabled", prop: "enabled" } ]
        }
        function test_tapTargetGoesWhileFocused(data) {
            failOnWarning(/activeFocusOnTab/)
            const row = createTemporaryObject(tapRow, suite)
            const piece = row.children[0]
            const target = piece.children[0]
            target.forceActiveFocus(Qt.TabFocusReason)
            verify(target.activeFocus)
            piece[data.prop] = false
            if (target.activeFocus) row.children[1].children[0].forceActiveFocus(Qt.TabFocusReason)
            compare(target.activeFocusOnTab, false)
            piece[data.prop] = true
            compare(target.activeFocusOnTab, true)
        }

        function test_focusMark_data() {
            return [ { tag: "button", item: "save" }, { tag: "card", item: "card" }, { tag: "chip", item: "chip" },
                     { tag: "dropdown", item: "choice" } ]
        }
        function test_focusMark(data) {
            const f = createTemporaryObject(form, suite)
            const target = f[data.item]
            const ring = () => Probe.find(target, i => i.objectName === "focusRing" && Probe.shown(i))
            f.first.input.forceActiveFocus()
            for (let i = 0; i < 5 && Probe.find(target, x => x === suite.Window.activeFocusItem) === null
                                && target !== suite.Window.activeFocusItem; ++i)
                keyClick(Qt.Key_Tab)
            verify(ring() !== null, "a ring after Tab")
            f.first.input.forceActiveFocus()
            verify(ring() === null, "no ring once the focus left")
            if (data.item === "save") {
                mouseClick(f.save)
                verify(f.save.activeFocus)
                verify(ring() === null, "no ring after a press")
            }
        }

        // A choice picked with the arrows and Enter leaves the keys on the field with its ring
        // showing at once, whether Tab and Space opened it or a key of the page did (as a list
        // that loads on demand opens it once loaded); a click on the entry brings no ring.
        function test_dropdownRingAfterAKeyboardPick_data() {
            return [ { tag: "Tab and Space", byPage: false, click: false }, { tag: "the page's key", byPage: true, click: false },
                     { tag: "a click on the entry", byPage: true, click: true } ]
        }
        function test_dropdownRingAfterAKeyboardPick(data) {
            const f = createTemporaryObject(form, suite)
            let picked = ""
            f.choice.changed.connect(v => picked = v)
            const ring = () => Probe.find(f.choice, i => i.objectName === "focusRing" && Probe.shown(i))
            f.first.input.forceActiveFocus()
            if (data.byPage) {
                f.choice.forceActiveFocus()
                f.choice.open()
            } else {
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Tab)
                verify(ring() !== null, "a ring after Tab")
                keyClick(Qt.Key_Space)
            }
            tryCompare(f.choice, "popupOpen", true)
            if (data.click) {
                let entry = null
                tryVerify(() => (entry = Probe.find(suite.Window.contentItem, i => i.text === "A" && i.padding === 12 && Probe.shown(i))) !== null)
                mouseClick(entry)
            } else {
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Return)
            }
            tryCompare(f.choice, "popupOpen", false)
            compare(picked, "a")
            verify(Probe.find(f.choice, i => i === suite.Window.activeFocusItem) !== null, "the field keeps the keys")
            if (data.click) {
                verify(ring() === null, "no ring after a click")
                return
            }
            verify(ring() !== null, "the ring is back at once")
            f.first.input.forceActiveFocus()
            verify(ring() === null, "no ring once the focus left")
        }

        // The mark is drawn only once shown: until Tab reaches a control its ring has no drawing;
        // then a 2 px primary ring 3 px outside the control's background, with its radius.
        function test_focusMarkDrawing_data() {
            return [ { tag: "button", item: "save", radius: 24 + 3 }, { tag: "card", item: "card", radius: 16 },
                     { tag: "dropdown", item: "choice", radius: 19 } ]
        }
        function test_focusMarkDrawing(data) {
            const f = createTemporaryObject(form, suite)
            const target = f[data.item]
            const ring = Probe.find(target, i => i.objectName === "focusRing")
            verify(ring !== null)
            compare(ring.item, null, "nothing drawn before Tab")
            f.first.input.forceActiveFocus()
            for (let i = 0; i < 5 && !Probe.shown(ring); ++i) keyClick(Qt.Key_Tab)
            verify(Probe.shown(ring), "shown after Tab")
            const mark = ring.item
            verify(mark !== null, "drawn at once")
            const around = ring.parent
            const topLeft = mark.mapToItem(around, 0, 0)
            compare(topLeft.x, -3)
            compare(topLeft.y, -3)
            compare(mark.width, around.width + 6)
            compare(mark.height, around.height + 6)
            compare(mark.border.width, 2)
            compare(mark.border.color, Theme.primary)
            compare(mark.color, Qt.rgba(0, 0, 0, 0))
            compare(mark.radius, data.radius)
        }

        // Each segment of a switch that Tab reaches wears the whole kit ring, 3 px outside the
        // switch's outline: on the selected segment a ring nearer in is lost in the fill and
        // the outline, which are drawn in its colour.
        function test_segmentFocusMark_data() {
            return [ { tag: "selected segment", index: 0 }, { tag: "other segment", index: 1 } ]
        }
        function test_segmentFocusMark(data) {
            const f = createTemporaryObject(segmentForm, suite)
            const segment = Probe.find(f.toggle, "segment" + data.index)
            f.first.input.forceActiveFocus()
            for (let i = 0; i <= data.index; ++i) keyClick(Qt.Key_Tab)
            const ring = Probe.find(segment, i => i.objectName === "focusRing" && Probe.shown(i))
            verify(ring !== null, "a ring after Tab")
            const mark = ring.item
            const r = mark.mapToItem(f.toggle, 0, 0, mark.width, mark.height)
            compare(r.y, -3, "top 3 px outside the outline")
            compare(r.y + r.height, f.toggle.height + 3, "bottom 3 px outside the outline")
            compare(mark.border.width, 2)
            // Nothing cuts it: every clipping piece round it holds the whole ring.
            for (let up = mark.parent; up; up = up.parent) {
                if (!up.clip) continue
                const c = mark.mapToItem(up, 0, 0, mark.width, mark.height)
                verify(c.x >= 0 && c.y >= 0 && c.x + c.width <= up.width && c.y + c.height <= up.height,
                       "cut by " + up)
            }
        }

        // A field shows where the caret is with the primary border, from Tab or a press alike.
        function test_fieldMark() {
            const f = createTemporaryObject(form, suite)
            const box = (field) => field.children[0].children[0]
            compare(box(f.second).border.width, 1)
            f.first.input.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            compare(box(f.second).border.width, 2)
            compare(box(f.second).border.color, Theme.primary)
        }

        // A control at the window's top gets its tooltip just below it, not pushed over others.
        function test_toolTipBesideItsControl_data() {
            return [ { tag: "at the top: below", y: 0, below: true }, { tag: "lower down: above", y: 400, below: false } ]
        }
        function test_toolTipBesideItsControl(data) {
            const button = createTemporaryObject(tipped, suite, { x: 900, y: data.y })
            button.ToolTip.show("Atualizar (F5)")
            const tip = button.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            const top = tip.contentItem.parent.mapToItem(null, 0, 0).y  // the popup's own item
            const bottom = top + tip.height
            if (data.below) verify(top >= data.y + button.height, "below: " + top)
            else verify(bottom <= data.y, "above: " + bottom)
            verify(top - (data.y + button.height) < 20 && data.y - bottom < 20, "beside its control")
        }

        // Pictures for looking at the pieces (only with VELMAR_SHOT_DIR): the dialog's buttons and
        // a form's focus mark after Tab, light and dark.
        function test_pictures_data() { return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ] }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            Theme.dark = data.dark
            const f = createTemporaryObject(form, suite)
            f.first.input.forceActiveFocus()
            for (let i = 0; i < 4; ++i) keyClick(Qt.Key_Tab)
            wait(300)
            grabImage(suite).save(testSetup.shotDir + "/keys-focus-" + data.tag + ".png")
            const d = openDialog("Deseja remover este item?", { description: "Ao deletar, você não terá acesso ao item.",
                buttons: [{ label: "Não, manter", value: false, outlined: true }, { label: "Sim, remover", value: true, primary: true }] })
            wait(300)
            grabImage(suite).save(testSetup.shotDir + "/keys-dialog-" + data.tag + ".png")
            host.closeTop(undefined)
            const ask = VModal.askText("Nova Pasta", { hintText: "Digite o nome da pasta" }, null)
            tryCompare(ask, "opened", true)
            wait(300)
            grabImage(suite).save(testSetup.shotDir + "/keys-askText-" + data.tag + ".png")
            Theme.dark = false
        }
    }
}
