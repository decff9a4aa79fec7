import QtQuick
import QtTest
import Velmar.App.User.Payments
import Velmar.Test

Item {
    id: suite
    width: 480
    height: 900

    Component { id: receipt; MemberReceiptPage { width: 480; height: 900 } }
    Component { id: wideReceipt; MemberReceiptPage { width: 700; height: 900 } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "MemberReceipt"
        when: windowShown

        function test_statusCard_data() {
            return [
                { tag: "order paid", donation: false, status: "paid", title: "" },
                { tag: "order canceled", donation: false, status: "canceled", title: "Pagamento Cancelado",
                  text: "Este pagamento foi cancelado." },
                { tag: "order refunded", donation: false, status: "refunded", title: "Pagamento Reembolsado",
                  text: "Este pagamento foi reembolsado. O valor foi devolvido conforme solicitado." },
                { tag: "order chargedback", donation: false, status: "chargedback", title: "Pagamento Estornado",
                  text: "Este pagamento foi estornado. O valor foi devolvido ao pagador." },
                { tag: "donation paid", donation: true, status: "paid", title: "" },
                { tag: "donation canceled", donation: true, status: "canceled", title: "Pagamento Cancelado",
                  text: "Esta doação foi cancelada." },
                { tag: "donation chargedback", donation: true, status: "chargedback", title: "Pagamento Estornado",
                  text: "Esta doação foi estornada. O valor foi devolvido ao doador." }
            ]
        }
        // Each row's label and value start on one line, and no row runs into the next.
        function test_rowsStandApart_data() { return [{ tag: "narrow", page: receipt }, { tag: "wide", page: wideReceipt }] }
        function test_rowsStandApart(data) {
            const page = createTemporaryObject(data.page, suite, { record: testSetup.memberReceiptRecord(true, "paid") })
            const texts = row => Probe.findAll(row, o => o.shownText !== undefined)
            let rows = []
            tryVerify(() => (rows = Probe.findAll(page, o => o.modelData !== undefined && o.modelData.label !== undefined
                                                           && texts(o).length === 2 && Probe.shown(o))).length > 5, 3000)
            wait(100)
            for (const r of rows) {
                const [label, value] = texts(r)
                const top = t => t.mapToItem(page, 0, 0).y
                verify(Math.abs(top(label) - top(value)) < 1, r.modelData.label + ": label and value on one line")
                const bottom = Math.max(top(label) + label.height, top(value) + value.height)
                verify(bottom <= r.mapToItem(page, 0, 0).y + r.height + 0.5, r.modelData.label + " stays in its row")
                verify(value.height <= value.implicitHeight + 0.5, r.modelData.label + ": the value is as tall as its lines")
            }
        }

        // The card shows on the receipt only for a payment that did not stand, with its own words.
        function test_statusCard(data) {
            const page = createTemporaryObject(receipt, suite, { record: testSetup.memberReceiptRecord(data.donation, data.status) })
            verify(page !== null)
            const card = named(page, "receiptStatusCard")
            verify(card !== null)
            compare(Probe.shown(card), data.title !== "")
            if (data.title === "") return
            compare(named(page, "receiptStatusTitle").text, data.title)
            compare(named(page, "receiptStatusText").text, data.text)
        }
    }
}
