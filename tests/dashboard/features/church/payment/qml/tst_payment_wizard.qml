import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Payment
import Velmar.Test

// The payment account's registration steps from the keyboard alone.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: holderStep; RegisterComplementarPaymentChurchDashboardPage { anchors.fill: parent; record: undefined } }
    Component { id: bankStep; RegisterBankAccountChurchDashboardPage { anchors.fill: parent; record: undefined } }
    Component { id: bankList; ListBanksPage { anchors.fill: parent } }
    Component { id: narrowBox; Item { width: 420; height: 800 } }
    Component { id: reviewStep; RegisterReviewPaymentChurchDashboardPage { anchors.fill: parent; record: undefined } }

    TestCase {
        name: "PaymentWizardKeys"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            Router.go("/igreja/ibe-001/financial/tax-details")
        }
        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            KitState.canGoBack = false
            testSetup.serveSampleData()
        }

        function tabTo(target, what) {
            verify(target !== null, what + " can take the keyboard")
            for (let i = 0; i < 30 && !target.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(target.activeFocus, what + " reached by Tab")
        }

        // The bank and the representative's address are chosen from the keys as well.
        function test_choicesOpenFromTheKeyboard_data() {
            return [{ tag: "bank", step: bankStep, key: "bankKey",
                      opened: () => Router.current.path === "/auth/church/bank-account/list-banks" },
                    { tag: "address", step: reviewStep, key: "addressKey", opened: () => host.modals.length === 1 }]
        }
        function test_choicesOpenFromTheKeyboard(data) {
            const page = createTemporaryObject(data.step, suite)
            let key = null
            tryVerify(() => (key = Probe.find(page, data.key)) !== null && key.visible, 5000, data.key)
            tabTo(key, data.tag)
            keyClick(Qt.Key_Return)
            tryVerify(data.opened, 3000, data.tag + " opens")
        }

        // A bank of the list is picked by a click, or by Tab onto its row and Enter or Space, once.
        function test_bankPickedFromTheList_data() {
            return [{ tag: "click", key: 0 }, { tag: "Enter", key: Qt.Key_Return }, { tag: "Space", key: Qt.Key_Space }]
        }
        function test_bankPickedFromTheList(data) {
            const picked = { results: [] }
            Router.push("/auth/church/bank-account/list-banks").then(r => picked.results.push(r))
            tryVerify(() => Router.current.path === "/auth/church/bank-account/list-banks", 3000)
            const depth = Router.depth
            const page = createTemporaryObject(bankList, suite)
            let row = null
            tryVerify(() => (row = Probe.find(page, "bank 104")) !== null && Probe.shown(row), 5000, "the bank list")
            waitForRendering(page)
            if (data.key) {
                tabTo(row, "the bank's row")
                keyClick(data.key)
            } else {
                mouseClick(row)
            }
            tryVerify(() => picked.results.length === 1, 3000, "the list closes with the bank")
            wait(50)
            compare(picked.results.length, 1)
            compare(picked.results[0].number, "104")
            compare(Router.depth, depth - 1, "one page closed")
        }

        // Enter in the agency or the account number moves to the next field and checks nothing
        // yet: the fields still to be typed show no error and no dialog opens.
        function test_enterInTheBankNumbersMovesOn_data() {
            return [{ tag: "agency", from: "agencyField", to: "accountField" },
                    { tag: "account", from: "accountField", to: "digitField" }]
        }
        function test_enterInTheBankNumbersMovesOn(data) {
            const page = createTemporaryObject(bankStep, suite)
            let from = null
            tryVerify(() => (from = Probe.find(page, data.from)) !== null && Probe.shown(from), 5000, data.from)
            from.input.forceActiveFocus()
            keyClick("1")
            keyClick(Qt.Key_Return)
            const to = Probe.find(page, data.to)
            tryVerify(() => to.input.activeFocus, 2000, data.to + " takes the keys")
            wait(50)
            compare(Probe.find(page, "digitField").errorText, "")
            compare(host.modals.length, 0, "no dialog")
        }

        // A letter typed among digits is dropped where it was typed: the field shows only the digits,
        // in the order typed.
        function test_bankNumbersKeepTheirOrder_data() {
            return [{ tag: "agency", page: bankStep, field: "agencyField", typed: "1a23", kept: "123" },
                    { tag: "account", page: bankStep, field: "accountField", typed: "12x34", kept: "1234" },
                    { tag: "check digit", page: bankStep, field: "digitField", typed: "9x7", kept: "97" },
                    { tag: "bank typed by hand", page: bankList, field: "manualBankField", typed: "0x", kept: "0",
                      banksFail: true }]
        }
        function test_bankNumbersKeepTheirOrder(data) {
            if (data.banksFail) testSetup.failRequests("GET", "/api/banks/v1", "Serviço indisponível")
            const page = createTemporaryObject(data.page, suite)
            let field = null
            tryVerify(() => (field = Probe.find(page, data.field)) !== null && Probe.shown(field), 5000, data.field)
            field.input.forceActiveFocus()
            for (const c of data.typed) keyClick(c)
            compare(field.text, data.kept)
        }

        // Each check's message reads whole under its field, in the narrow check-digit field of a
        // phone-wide window too.
        function test_bankErrorsReadWhole() {
            const narrow = createTemporaryObject(narrowBox, suite)
            const page = createTemporaryObject(bankStep, narrow)
            let button = null
            tryVerify(() => (button = Probe.find(page, "stepButton")) !== null && Probe.shown(button), 5000)
            mouseClick(button)
            const digit = Probe.find(page, "digitField")
            tryVerify(() => digit.errorText !== "", 2000, "the empty check digit is refused")
            const line = Probe.find(digit, o => o.text === digit.errorText && o.truncated !== undefined)
            verify(line !== null, "the message under the field")
            waitForRendering(page)
            verify(line.lineCount > 3, "the message takes its lines: " + line.lineCount)
            verify(!line.truncated, "the message is cut short")
        }

        // The bank step has no help button: its step markers stand in the middle of the bar,
        // not in the middle of what the back arrow leaves.
        function test_bankStepMarkersCentred_data() {
            return [{ tag: "narrow", w: 420 }, { tag: "wide", w: 1280 }]
        }
        function test_bankStepMarkersCentred(data) {
            KitState.canGoBack = true
            const box = createTemporaryObject(narrowBox, suite, { width: data.w })
            const page = createTemporaryObject(bankStep, box)
            let markers = null
            tryVerify(() => (markers = Probe.find(page, o => String(o).indexOf("IndicateColorProgressWidget") === 0)) !== null
                            && Probe.shown(markers), 5000, "the step markers")
            waitForRendering(page)
            const centre = markers.mapToItem(page, markers.width / 2, 0).x
            verify(Math.abs(centre - page.width / 2) <= 1, "markers centred at " + centre + " in " + page.width)
        }

        // Enter in the holder's data checks it as "Continuar" does, and moves on once it holds.
        function test_enterMovesOn() {
            const page = createTemporaryObject(holderStep, suite)
            const revenue = Probe.find(page, o => o.labelText === "Renda Anual da Igreja")
            tryVerify(() => Probe.shown(revenue), 5000)
            revenue.input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => revenue.errorText === "Você precisa informar a renda anual", 2000, "the empty revenue is refused")
            for (const c of "12000000") keyClick(c)
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path.endsWith("/financial/tax-details/register/bank"), 3000, Router.current.path)
        }
    }
}
