import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User.Payments
import Velmar.Test

Item {
    id: suite
    width: 1400
    height: 800

    Component { id: cardsPage; PaymentsUserPage { anchors.fill: parent } }

    TestCase {
        name: "MemberCardsPage"
        when: windowShown

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
        }

        // The saved cards' column, where each tile takes the whole width, spans a wide window
        // less its margins, as it does a narrow one.
        function test_cardsFillTheWidth_data() { return [{ tag: "wide", width: 1400 }, { tag: "narrow", width: 480 }] }
        function test_cardsFillTheWidth(data) {
            suite.width = data.width
            const page = createTemporaryObject(cardsPage, suite)
            const box = Probe.find(page, "noCards")
            tryVerify(() => Probe.shown(box), 5000, "the empty box of a member with no saved card")
            const left = box.mapToItem(page, 0, 0).x
            compare(left, 20)
            // On the right the scroll bar's lane comes before the margin.
            const right = page.width - (left + box.width)
            verify(right >= 20 && right <= 40, "ends " + right + " from the right")
        }

        function cleanup() { suite.width = 1400 }
    }
}
