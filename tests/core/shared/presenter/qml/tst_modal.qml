import QtQuick
import QtQuick.Controls
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Test

Item {
    id: suite
    width: 1200
    height: 800

    TextInput { id: behind; width: 200; height: 30; activeFocusOnTab: true }
    // A page under the modals that counts the taps it gets.
    property int pageTaps: 0
    Item { anchors.fill: parent; TapHandler { onTapped: suite.pageTaps++ } }
    VFeedbackHost { id: host; followsWindow: false }

    Component { id: page; Rectangle { implicitHeight: 200; color: "gray" } }
    // A page that paints no background of its own, over a page of a colour no surface has.
    Component { id: barePage; Item { implicitHeight: 240; Text { text: "Tamanho do tabuleiro" } } }
    Rectangle { id: under; anchors.fill: parent; color: "red"; visible: false }
    Component { id: fieldOf; VTextField { width: 300 } }
    // A modal page whose tile takes its tap with a tap handler, as the kit's cards do.
    property int tileTaps: 0
    Component {
        id: tilePage
        Rectangle {
            implicitHeight: 300
            color: "gray"
            Rectangle { objectName: "tile"; width: 120; height: 80; color: "blue"; TapHandler { onTapped: suite.tileTaps++ } }
        }
    }
    // A modal page with the controls whose labels the style would write in capitals.
    Component {
        id: labelledPage
        Column {
            TabBar { width: 300; TabButton { text: "Resumo" } TabButton { text: "Operações" } }
            ToolButton { text: "Limpar" }
            Button { text: "Aplicar filtros" }
        }
    }
    Component { id: datePicker; DatePicker {} }
    // A sheet whose form is taller than the sheet, as the address sheet is.
    Component {
        id: tallSheet
        Item {
            implicitHeight: 500
            VScrollView {
                objectName: "tallScroll"
                anchors.fill: parent
                Column {
                    width: parent.width
                    Repeater { model: 20; VTextField { required property int index; width: 560; labelText: "Campo " + index } }
                }
            }
        }
    }
    Component { id: rangePicker; DateRangePicker {} }
    property string chosen
    function choose(label) { chosen = label; VModal.closeTop(undefined) }
    Component {
        id: options
        MoreOptionsWidget {
            // Each entry closes the menu, as the kit's entries do.
            options: [ OptionsMenu { label: "Um"; onTap: suite.choose("Um") }, OptionsMenu { label: "Dois"; onTap: suite.choose("Dois") },
                       OptionsMenu { label: "Três"; onTap: suite.choose("Três") } ]
        }
    }
    // A piece on the page that opens the options menu, by a click or a key.
    Rectangle {
        id: menuOpener
        y: 100
        width: 120
        height: 40
        TapTarget { id: menuOpenerKeys; onActivated: VModal.openModalPage(options, {}, null) }
    }

    // The toolkit's own menu on a piece, as pages put one under their "Opções" button.
    Rectangle {
        id: qtMenuOpener
        x: 200
        y: 100
        width: 120
        height: 40
        TapTarget { id: qtMenuOpenerKeys; onActivated: qtMenu.open() }
        Menu {
            id: qtMenu
            y: parent.height
            MenuItem { text: "Editar"; onTriggered: suite.chosen = "Editar" }
            MenuItem { text: "Arquivar conta"; onTriggered: suite.chosen = "Arquivar conta" }
        }
    }

    TestCase {
        name: "Modal"
        when: windowShown

        function init() { KitState.windowHeight = 800 }
        function cleanup() { while (host.modals.length) { host.closeTop(undefined); wait(50) } }

        // A form that put the cursor in its failing field before its dialog gets it back after.
        function test_fieldGetsTheKeysBackAfterTheDialog() {
            const field = createTemporaryObject(fieldOf, suite)
            field.input.forceActiveFocus()
            const popup = VModal.showVDialog("Verifique todas as informações", { description: "O título é obrigatório.",
                                             buttons: [{ label: "Fechar" }] }, null)
            tryCompare(popup, "opened", true)
            verify(!field.input.activeFocus)
            VModal.closeTop(undefined)
            tryVerify(() => field.input.activeFocus, 2000)
        }

        // A toast about a sheet's own action shows over the sheet, not under its shade.
        function test_toastStandsOverAnOpenSheet() {
            const popup = VModal.openBottomSheet(page, {}, null)
            tryCompare(popup, "opened", true)
            VBotToast.toast("Selecione ao menos um campo")
            const cards = findChild(host, "feedbackCards")
            tryVerify(() => cards.item !== null)
            compare(cards.parent, suite.Overlay.overlay, "drawn among the popups")
            verify(cards.z > popup.z)
            VBotToast.removeAll()
            VModal.closeTop(undefined)
            tryCompare(cards, "parent", host)
        }

        function test_dialogOrSheet_data() {
            return [
                { tag: "500 opens a bottom sheet", width: 500, kind: "bottomSheet", popupWidth: 1200 },
                { tag: "501 opens a dialog of at least 470", width: 501, kind: "modalDialog", popupWidth: 470 },
                { tag: "1200 opens a dialog half the window", width: 1200, kind: "modalDialog", popupWidth: 600 },
            ]
        }
        function test_dialogOrSheet(data) {
            KitState.windowWidth = data.width
            let closedWith = "not yet"
            const popup = VModal.openModalPage(page, {}, (v) => closedWith = v)
            compare(popup.objectName, data.kind)
            tryCompare(popup, "opened", true)
            compare(popup.width, data.popupWidth)
            VModal.closeTop(42)
            tryVerify(() => closedWith === 42)
        }

        // The wheel scrolls a sheet or modal page taller than its frame, after a toast as
        // before one: the toasts' layer stays over an open modal once loaded.
        function test_wheelScrollsAModal_data() {
            return [{ tag: "sheet, over the margin", x: 0.98, sheet: true }, { tag: "sheet, over a field", x: 0.5, sheet: true },
                    { tag: "page, over a field", x: 0.5, sheet: false }]
        }
        function test_wheelScrollsAModal(data) {
            KitState.windowWidth = 1200
            UiFeedback.closeToast(UiFeedback.showToast("Salvo"))
            const popup = data.sheet ? VModal.openBottomSheet(tallSheet, {}, null) : VModal.openModalPage(tallSheet, {}, null)
            tryCompare(popup, "opened", true)
            const view = Probe.find(popup.contentItem, i => i.objectName === "tallScroll")
            verify(view.flickable.contentHeight > view.height)
            mouseWheel(view, view.width * data.x, view.height / 2, 0, -120 * 3)
            tryVerify(() => view.contentY > 0, 2000, "contentY " + view.contentY)
        }

        // Where a page asks for a sheet it gets one on wide windows too, kept to 640 and centred.
        function test_sheetOnAWideWindow() {
            KitState.windowWidth = 1200
            let closedWith = "not yet"
            const popup = VModal.openBottomSheet(page, {}, (v) => closedWith = v)
            compare(popup.objectName, "bottomSheet")
            tryCompare(popup, "opened", true)
            compare(popup.width, 640)
            compare(popup.x, (host.width - 640) / 2)
            compare(popup.y + popup.height, host.height)  // standing on the bottom edge
            VModal.closeTop("ok")
            tryVerify(() => closedWith === "ok")
        }

        // A popup inherits no font from the page under it; its labels stand as written all
        // the same, not in the style's capitals.
        function test_labelsStandAsWritten_data() {
            return [
                { tag: "modal page", open: () => VModal.openModalPage(labelledPage, {}, null) },
                { tag: "bottom sheet", open: () => VModal.openBottomSheet(labelledPage, {}, null) },
                { tag: "date picker", open: () => { const p = createTemporaryObject(datePicker, suite); p.openAt("10/03/2026"); return p } },
            ]
        }
        function test_labelsStandAsWritten(data) {
            KitState.windowWidth = 1200
            const popup = data.open()
            tryCompare(popup, "opened", true)
            const drawn = popup.contentItem.parent  // the popup's own item: content, header and footer
            verify(Probe.texts(drawn).length > 2, "the labels are there to be judged")
            compare(Probe.capitalisedLabels(drawn), [])
            popup.close()
        }

        // A picker that opens on a chosen day or period, under a title, lays its days out on the
        // week's grid: each in a cell of its own, none piled on another.
        function test_daysLaidOutWhenOpenedOnAChoice_data() {
            return [
                { tag: "period", component: rangePicker, open: p => p.openRange(new Date(2026, 11, 1), new Date(2026, 11, 31)) },
                { tag: "typed day", component: datePicker, open: p => p.openAt("10/12/2026") },
            ]
        }
        function test_daysLaidOutWhenOpenedOnAChoice(data) {
            const picker = createTemporaryObject(data.component, suite, { title: "Selecione o período" })
            data.open(picker)
            tryCompare(picker, "opened", true)
            const cells = Probe.findAll(picker.contentItem, o => o.modelData !== undefined && o.modelData.day !== undefined)
            compare(cells.length, 42)
            tryVerify(() => new Set(cells.map(c => c.x + "," + c.y)).size === 42, 2000, "one place per day")
            for (const c of cells) compare(c.width, 40)
            picker.close()
        }

        // A tap on a tile inside a modal reaches the tile and never the page under it.
        function test_tapStaysInTheModal_data() {
            return [
                { tag: "sheet", width: 500, open: () => VModal.openModalPage(tilePage, {}, null) },
                { tag: "dialog", width: 1200, open: () => VModal.openModalPage(tilePage, {}, null) },
                { tag: "alert dialog content", width: 1200, open: () => VModal.showVDialog("Título", { content: tilePage }, null) },
            ]
        }
        function test_tapStaysInTheModal(data) {
            KitState.windowWidth = data.width
            const popup = data.open()
            tryCompare(popup, "opened", true)
            suite.pageTaps = 0
            suite.tileTaps = 0
            const tile = findChild(popup.contentItem, "tile")
            verify(tile)
            mouseClick(tile)
            compare(suite.tileTaps, 1)
            compare(suite.pageTaps, 0)
        }

        // A page with no background of its own stands on the sheet's surface, light and dark,
        // as it does on the dialog's, not on the dimmed page under it.
        function test_barePageStandsOnTheSurface_data() {
            return [
                { tag: "sheet, light", width: 420, dark: false, open: () => VModal.openModalPage(barePage, {}, null) },
                { tag: "sheet, dark", width: 420, dark: true, open: () => VModal.openModalPage(barePage, {}, null) },
                { tag: "sheet on a wide window", width: 1200, dark: false, open: () => VModal.openBottomSheet(barePage, {}, null) },
                { tag: "dialog", width: 1200, dark: true, open: () => VModal.openModalPage(barePage, {}, null) },
            ]
        }
        function test_barePageStandsOnTheSurface(data) {
            KitState.windowWidth = data.width
            Theme.dark = data.dark
            under.visible = true
            const popup = data.open()
            tryCompare(popup, "opened", true)
            tryCompare(popup, "opacity", 1)
            const sheet = popup.contentItem
            waitForRendering(sheet)
            // The whole window: a grab of an item is cut at its place in its parent, not in the window.
            const spot = sheet.mapToItem(null, sheet.width - 20, sheet.height - 20)
            const pixel = grabImage(suite).pixel(spot.x, spot.y)
            const surface = String(Theme.surface)  // a colour read from a property follows it
            under.visible = false
            Theme.dark = false
            verify(Qt.colorEqual(pixel, surface), "the surface " + surface + " under the page, not " + pixel)
        }

        function test_closeValueReachesCaller() {
            KitState.windowWidth = 800
            let closedWith = "not yet"
            VModal.openModalPage(page, {}, (v) => closedWith = v)
            VModal.closeTop("feito")
            tryVerify(() => closedWith === "feito")
        }

        function test_dialogFechar() {
            KitState.windowWidth = 800
            let result = "open"
            const dialog = VModal.showVDialog("Ocorreu um erro", { description: "Saldo {{R$ 10,00}}" }, (v) => result = v)
            tryCompare(dialog, "opened", true)
            const buttons = Probe.findAll(dialog.contentItem, i => i.label === "Fechar")
            compare(buttons.length, 1)
            mouseClick(buttons[0])
            tryVerify(() => result === undefined)
            compare(host.modals.length, 0)
        }

        function test_barrierDismissible() {
            KitState.windowWidth = 800
            const held = VModal.showVDialog("Confirmar", { description: "x", barrierDismissible: false }, null)
            tryCompare(held, "opened", true)
            mouseClick(suite, 5, 5)
            wait(100)
            verify(held.opened)
            host.closeTop(undefined)
            tryCompare(held, "opened", false)

            const loose = VModal.showVDialog("Confirmar", { description: "x" }, null)
            tryCompare(loose, "opened", true)
            mouseClick(suite, 5, 5)
            tryVerify(() => host.modals.length === 0)
        }

        // An open modal holds the keyboard: typing and Tab stay off the page behind, Escape closes it.
        function test_keysStayWithTheModal_data() {
            return [
                { tag: "alert dialog", width: 800, open: () => VModal.showVDialog("Ocorreu um erro", { description: "x" }, null) },
                { tag: "modal page", width: 800, open: () => VModal.openModalPage(page, {}, null) },
                { tag: "bottom sheet", width: 400, open: () => VModal.openModalPage(page, {}, null) },
            ]
        }
        function test_keysStayWithTheModal(data) {
            KitState.windowWidth = data.width
            behind.text = ""
            behind.forceActiveFocus()
            const popup = data.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_A)
            compare(behind.text, "")
            verify(!behind.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => host.modals.length === 0)
        }

        // Tab goes in reading order: the field, then the buttons left to right as drawn (the
        // dismissing one left, the confirming one at the right edge), then round to the field.
        function test_dialogTabFollowsTheDrawing() {
            KitState.windowWidth = 1200
            const dialog = VModal.askText("Nova pasta", { labelText: "Nome" }, null)
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog.contentItem, "dialogField")
            const dismiss = findChild(dialog.contentItem, "dialogButton_dismiss")
            const confirm = findChild(dialog.contentItem, "dialogButton_confirm")
            const box = dialog.contentItem
            verify(dismiss.mapToItem(box, 0, 0).x + dismiss.width <= confirm.mapToItem(box, 0, 0).x, "dismissing button drawn first")
            compare(confirm.mapToItem(box, 0, 0).x + confirm.width, box.width, "the row ends at the right edge")
            tryVerify(() => field.input.activeFocus, 2000, "the field takes the keys")
            keyClick(Qt.Key_Tab)
            verify(dismiss.activeFocus, "Tab: the left button")
            keyClick(Qt.Key_Tab)
            verify(confirm.activeFocus, "Tab: the right button")
            keyClick(Qt.Key_Tab)
            verify(field.input.activeFocus, "Tab: back to the field")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(confirm.activeFocus, "Shift+Tab: back to the right button")
        }

        function test_optionsSheetHandle_data() {
            return [ { tag: "400: handle", width: 400, handle: true }, { tag: "800: none", width: 800, handle: false } ]
        }
        function test_optionsSheetHandle(data) {
            KitState.windowWidth = data.width
            const popup = VModal.openModalPage(options, {}, null)
            tryCompare(popup, "opened", true)
            const handle = findChild(popup.contentItem, "dragHandle")
            verify(handle)
            compare(handle.visible, data.handle)
        }

        // A menu opened with a key puts the keys on its first entry, ringed inside the frame (whose
        // dialog form clips); Down and Up walk the entries, Enter chooses. Closed by Escape or by
        // its entry, it gives the keys back to its opener, ring and all. Opened by a click, the
        // opener gets them back without its ring.
        function test_menuTakesTheKeys_data() {
            return [
                { tag: "sheet, by a key, entry chosen", width: 400, byKey: true, close: Qt.Key_Return, chosen: "Dois" },
                { tag: "dialog, by a key, entry chosen", width: 800, byKey: true, close: Qt.Key_Return, chosen: "Dois" },
                { tag: "dialog, by a key, Escape", width: 800, byKey: true, close: Qt.Key_Escape, chosen: "" },
                { tag: "sheet, by a key, Escape", width: 400, byKey: true, close: Qt.Key_Escape, chosen: "" },
                { tag: "dialog, by a click", width: 800, byKey: false, close: Qt.Key_Escape, chosen: "" },
            ]
        }
        function test_menuTakesTheKeys(data) {
            KitState.windowWidth = data.width
            suite.chosen = ""
            if (data.byKey) {
                menuOpenerKeys.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                behind.forceActiveFocus()
                menuOpenerKeys.forceActiveFocus(Qt.MouseFocusReason)  // an earlier press, not the keyboard
                verify(!menuOpenerKeys.keyboardFocus)
                mouseClick(menuOpener)
            }
            tryVerify(() => host.modals.length === 1)
            const popup = host.modals[0]
            tryCompare(popup, "opened", true)
            // Each entry's tap target: what holds the keys on it.
            const entries = Probe.findAll(popup.contentItem, i => i.keyboardFocus !== undefined)
            compare(entries.length, 3)
            if (!data.byKey) {
                verify(entries.every(e => !e.activeFocus), "a click puts the keys on no entry")
                keyClick(Qt.Key_Escape)
                tryVerify(() => host.modals.length === 0)
                tryVerify(() => menuOpenerKeys.activeFocus, 1000, "the keys are on " + suite.Window.activeFocusItem)
                verify(!menuOpenerKeys.keyboardFocus, "no ring after a click")
                return
            }
            tryVerify(() => entries[0].activeFocus, 2000, "the first entry holds the keys")
            verify(entries[0].keyboardFocus)
            const ring = findChild(entries[0], "focusRing")
            verify(Probe.shown(ring), "its ring shows")
            const box = popup.contentItem
            const at = ring.mapToItem(box, 0, 0)
            verify(at.x >= 0 && at.y >= 0 && at.x + ring.width <= box.width && at.y + ring.height <= box.height,
                   "the ring lies inside the frame: " + JSON.stringify(at) + " " + ring.width + "x" + ring.height)
            keyClick(Qt.Key_Down)
            verify(entries[1].activeFocus && entries[1].keyboardFocus, "Down: the second entry")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(entries[2].activeFocus, "Down stops at the last entry")
            keyClick(Qt.Key_Up)
            verify(entries[1].activeFocus, "Up: back to the second")
            keyClick(data.close)
            tryVerify(() => host.modals.length === 0)
            compare(suite.chosen, data.chosen)
            tryVerify(() => menuOpenerKeys.activeFocus, 1000, "the opener holds the keys again")
            verify(menuOpenerKeys.keyboardFocus, "with its ring")
            // The keys work on it: Return opens the menu again.
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1)
        }

        // Closed from its page, a modal has given the keys back by the time the close goes on:
        // a page pushed at once notes them on the opener, to give them back when it pops.
        function test_keysBackBeforeTheCloseGoesOn() {
            menuOpenerKeys.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened)
            VModal.closeTop(undefined)
            verify(menuOpenerKeys.activeFocus, "the keys are on " + suite.Window.activeFocusItem)
            verify(menuOpenerKeys.keyboardFocus, "with its ring")
        }

        // The toolkit's menu opened with Enter: Down reaches an entry, Enter chooses it, and
        // closed by its entry or by Escape it gives the keys back to the piece that opened it.
        function test_toolkitMenuGivesTheKeysBack_data() {
            return [
                { tag: "entry chosen", close: Qt.Key_Return, chosen: "Arquivar conta" },
                { tag: "Escape", close: Qt.Key_Escape, chosen: "" },
            ]
        }
        function test_toolkitMenuGivesTheKeysBack(data) {
            suite.chosen = ""
            qtMenuOpenerKeys.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(qtMenu, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(data.close)
            tryCompare(qtMenu, "visible", false)
            compare(suite.chosen, data.chosen)
            tryVerify(() => qtMenuOpenerKeys.activeFocus, 1000, "the opener holds the keys again")
            verify(qtMenuOpenerKeys.keyboardFocus, "with its ring")
        }

        function test_helperTextCloses() {
            KitState.windowWidth = 800
            let closed = false
            const popup = VModal.showHelperText("Texto de ajuda", "Ajuda", () => closed = true)
            tryCompare(popup, "opened", true)
            verify(popup.width >= 470)
            const buttons = Probe.findAll(popup.contentItem, i => i.label === "Fechar")
            compare(buttons.length, 1)
            mouseClick(buttons[0])
            tryVerify(() => closed)
        }
    }
}
