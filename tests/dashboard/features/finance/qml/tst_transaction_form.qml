import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Finance
import Velmar.Test

// The transaction form as it is drawn: which fields a new or a stored income or expense shows
// and lets the user change, and that a refused save leaves what was typed in place.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component {
        id: formComponent
        TransactionFinanceCrudPage { anchors.fill: parent }
    }

    TestCase {
        name: "TransactionForm"
        when: windowShown

        // tx-1 is a paid income, tx-2 an open monthly expense limited to 12 installments.
        function storedTransaction(index) {
            return testSetup.sampleRecord("TransactionFinanceEntity", "finance/v1/transaction/list.post", index)
        }
        function openForm(data) {
            const page = createTemporaryObject(formComponent, suite,
                                               { record: data.stored === undefined ? undefined : storedTransaction(data.stored) })
            verify(page !== null)
            if (data.type === "expense" && data.stored === undefined) mouseClick(Probe.find(page, "type_expense"))
            return page
        }
        function field(page, name) {
            const item = Probe.find(page, name)
            verify(item !== null, name)
            return item
        }
        // Replaces what a field holds by typing: a money field fills from the right, so it starts at zero.
        function typeInto(item, keys) {
            if (item.cents !== undefined && item.setValue) item.setValue(0)
            item.input.forceActiveFocus()
            item.input.selectAll()
            for (const c of keys) keyClick(c)  // ASCII only: the test keyboard knows no accents
        }
        function textShown(page, text) { return Probe.find(page, o => o.text === text && o.visible) !== null }

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // Every field of the form, then for each case the ones drawn and the ones the user may change.
        readonly property var allFields: [
            "deleteButton", "amountField", "competenceField", "categoryField", "costCenterField", "descriptionField",
            "paymentMethodField", "dueDateField", "accountField", "paidSwitch", "paymentSection", "paymentDateField",
            "interestField", "finesField", "discountField", "receivedField", "recurringSwitch", "recurrenceSection",
            "recurrenceTypeField", "intervalField", "limitField", "endDateField", "countField", "recurrenceSummary"]

        function test_inputMatrix_data() {
            const newShown = ["amountField", "competenceField", "categoryField", "costCenterField", "descriptionField",
                              "paymentMethodField", "dueDateField", "accountField", "paidSwitch", "recurringSwitch"]
            const newEnabled = ["amountField", "competenceField", "categoryField", "costCenterField", "descriptionField",
                                "paymentMethodField", "dueDateField", "accountField", "paidSwitch", "recurringSwitch"]
            return [
                { tag: "new income", type: "income", title: "Novo Lançamento", condition: "Condição de recebimento",
                  shown: newShown, enabled: newEnabled },
                { tag: "new expense", type: "expense", title: "Novo Lançamento", condition: "Condição de pagamento",
                  shown: newShown, enabled: newEnabled },
                // Paid on its due day: the payment shows, interest and fines stay closed (not late);
                // competence and recurrence are fixed once stored.
                { tag: "edit income", type: "income", stored: 0, title: "Editar Lançamento",
                  condition: "Condição de recebimento", received: "Valor recebido", amount: "R$ 3.500,00",
                  shown: newShown.concat(["deleteButton", "paymentSection", "paymentDateField", "interestField",
                                          "finesField", "discountField", "receivedField"]),
                  enabled: ["deleteButton", "amountField", "categoryField", "costCenterField", "descriptionField",
                            "paymentMethodField", "dueDateField", "accountField", "paidSwitch", "paymentSection",
                            "paymentDateField", "discountField"] },
                // Open and recurring by count: the recurrence shows, read only; no payment section.
                { tag: "edit expense", type: "expense", stored: 1, title: "Editar Lançamento",
                  condition: "Condição de pagamento", amount: "R$ 489,90",
                  shown: newShown.concat(["deleteButton", "recurrenceSection", "recurrenceTypeField", "intervalField",
                                          "limitField", "countField", "recurrenceSummary"]),
                  enabled: ["deleteButton", "amountField", "categoryField", "costCenterField", "descriptionField",
                            "paymentMethodField", "dueDateField", "accountField", "paidSwitch", "recurrenceSection",
                            "recurrenceSummary"] },
            ]
        }
        function test_inputMatrix(data) {
            const page = openForm(data)
            tryCompare(Probe.find(page, "type_" + data.type), "selected", true)
            verify(textShown(page, data.title), "title " + data.title)
            verify(textShown(page, data.condition), "section " + data.condition)
            const save = field(page, "saveButton")
            compare(save.label, "Salvar")
            verify(Probe.shown(save) && save.enabled)
            for (const name of allFields) {
                const item = field(page, name)
                compare(item.visible, data.shown.indexOf(name) >= 0, name + " shown")
                if (item.visible) compare(item.enabled, data.enabled.indexOf(name) >= 0, name + " enabled")
            }
            if (data.received) compare(field(page, "receivedField").labelText, data.received)
            // A stored amount shows whole, not read as digits typed into "R$ 0,00".
            compare(field(page, "amountField").text, data.amount || "R$ 0,00")
        }

        // The recurrence's four fields stand in one row of a wide form, whichever limit is chosen,
        // and the summary follows right under them.
        function test_recurrenceFieldsShareARow_data() {
            return [ { tag: "by date", limit: 1, last: "endDateField" }, { tag: "by count", limit: 0, last: "countField" } ]
        }
        function test_recurrenceFieldsShareARow(data) {
            const page = openForm({ type: "income" })
            mouseClick(Probe.find(field(page, "recurringSwitch"), "switch"))
            tryVerify(() => field(page, "recurrenceSection").visible)
            field(page, "limitField").choose(data.limit)
            tryVerify(() => field(page, data.last).visible)
            const top = name => field(page, name).mapToItem(page, 0, 0).y
            const names = ["recurrenceTypeField", "intervalField", "limitField", data.last]
            tryVerify(() => names.every(n => Math.abs(top(n) - top(names[0])) < 1), 2000, "one row")
            const bottom = Math.max(...names.map(n => top(n) + field(page, n).height))
            tryVerify(() => top("recurrenceSummary") - bottom <= 13, 2000, "the summary right under the fields")
        }

        // The empty end date from the keys alone: Enter opens its calendar on today, Right
        // moves to tomorrow, Enter takes it.
        function test_endDateWalkedByTheArrows() {
            const page = openForm({ type: "income" })
            mouseClick(Probe.find(field(page, "recurringSwitch"), "switch"))
            field(page, "limitField").choose(1)
            const end = field(page, "endDateField")
            tryVerify(() => end.visible)
            end.input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const calendar = () => Probe.find(suite.Window.contentItem, o => o.objectName === "yearToggle" && Probe.shown(o))
            tryVerify(() => calendar() !== null, 5000, "the calendar opens")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            const tomorrow = new Date()
            tomorrow.setDate(tomorrow.getDate() + 1)
            tryCompare(end, "text", Qt.formatDate(tomorrow, "dd/MM/yyyy"))
        }

        // The form refuses the save with its message and every field keeps what was typed.
        function test_refusedSaveKeepsTheTyping_data() {
            return [
                // No category chosen yet.
                { tag: "new expense", type: "expense", description: "Conta de luz",
                  message: "É necessário informar uma categoria para o lançamento." },
                // A description of two letters.
                { tag: "edit income", type: "income", stored: 0, description: "ab",
                  message: "A descrição deve ter pelo menos 3 caracteres." },
            ]
        }
        function test_refusedSaveKeepsTheTyping(data) {
            const page = openForm(data)
            tryCompare(Probe.find(page, "type_" + data.type), "selected", true)
            typeInto(field(page, "amountField"), "12345")
            typeInto(field(page, "descriptionField"), data.description)
            if (!field(page, "paidSwitch").checked) mouseClick(Probe.find(field(page, "paidSwitch"), "switch"))
            tryVerify(() => field(page, "paymentSection").visible)
            typeInto(field(page, "discountField"), "500")
            const before = allFields.map(name => [name, field(page, name).text])
            mouseClick(field(page, "saveButton"))
            tryCompare(host.modals, "length", 1)
            compare(host.modals[0].title, "Erro")
            compare(host.modals[0].description, data.message)
            VModal.closeTop(undefined)
            tryCompare(host.modals, "length", 0)
            compare(field(page, "amountField").text, "R$ 123,45")
            compare(field(page, "descriptionField").text, data.description)
            compare(field(page, "discountField").text, "R$ 5,00")
            compare(field(page, "receivedField").text, "R$ 118,45")
            verify(field(page, "paidSwitch").checked)
            verify(Probe.find(page, "type_" + data.type).selected)
            for (const [name, text] of before) compare(field(page, name).text, text, name + " kept")
        }
    }
}
