import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 400

    Component { id: tile; CartPaymentItem { width: 400 } }
    Component { id: control; Rectangle { width: 40; height: 40 } }

    TestCase {
        name: "CartPaymentItem"
        when: windowShown

        // The second line shows only with content; blank and "null" count as none.
        function test_secondLine_data() {
            return [{ tag: "brand", text: "Cartão (Visa)", shown: true }, { tag: "empty", text: "", shown: false },
                    { tag: "blank", text: "   ", shown: false }, { tag: "null text", text: "null", shown: false }]
        }
        function test_secondLine(data) {
            const card = createTemporaryObject(tile, suite, { title: "•••• 1111", subtitle: data.text })
            compare(Probe.find(card, "cardSubtitle").visible, data.shown)
            compare(Probe.find(card, "cardTitle").text, "•••• 1111")
        }

        function test_tapRunsTheActionOnlyWhenGiven() {
            let taps = 0
            const plain = createTemporaryObject(tile, suite, { title: "a" })
            mouseClick(plain)
            compare(taps, 0)
            const card = createTemporaryObject(tile, suite, { title: "b", tapAction: () => { taps += 1 } })
            mouseClick(card, 200, card.height / 2)
            compare(taps, 1)
            // From the keyboard too, and only when there is an action.
            plain.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(card.Window.activeFocusItem && card.Window.activeFocusItem.parent === card, "Tab reaches the tile")
            keyClick(Qt.Key_Return)
            compare(taps, 2)
        }

        // The control stands at the end and the text stops before it.
        function test_trailingControlAtTheEnd() {
            const card = createTemporaryObject(tile, suite, { title: "•••• 1111", subtitle: "Cartão (Visa)", trailing: control })
            const end = Probe.find(card, "trailingItem")
            waitForRendering(card)
            compare(end.width, 40)
            compare(end.x + end.width, card.width - 12)
            verify(Probe.find(card, "cardTitle").parent.x + Probe.find(card, "cardTitle").width <= end.x)
            const bare = createTemporaryObject(tile, suite, { title: "x" })
            compare(Probe.find(bare, "trailingItem").width, 0)
        }
    }
}
