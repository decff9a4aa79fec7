import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User.Tickets
import Velmar.Test
import "../../../../../dashboard/ui/steps"

Item {
    id: suite
    width: 700
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: details; TicketsDetailsUserPage { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    UserSteps { id: steps; test: ticketCase }

    TestCase {
        id: ticketCase
        name: "MemberTicketPages"
        when: windowShown

        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0, 2000)
        }

        // The refund's answer opens with the keys in it, not on the page behind: Enter takes
        // its OK and Tab stays inside.
        function test_refundAnswerHoldsTheKeys() {
            const page = createTemporaryObject(details, suite, { record: testSetup.refundableTicketOrder() })
            let button = null
            tryVerify(() => (button = Probe.find(page, "requestRefund")) !== null && button.visible && Probe.laidOut(button), 5000, "the refund is offered")
            steps.click(button)
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened && !host.loadingShown, 5000, "the answer shows")
            const dialog = host.modals[0]
            const inDialog = () => { for (let i = suite.Window.activeFocusItem; i; i = i.parent) if (i === dialog.contentItem) return true; return false }
            verify(inDialog(), "keys in the dialog, not on " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(inDialog(), "Tab stays in the dialog, not on " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 0, 2000, "Enter answers OK")
            compare(testSetup.requestsTo("ticket_details/v1/refund").length, 1)
        }

        // The bar's help button and "Mais informações", reached by the keyboard, wear the
        // focus mark, and Space does what a click does.
        function test_buttonsTakeTheKeys_data() {
            return [{ tag: "help", name: "helpButton" },
                    { tag: "more information", name: "moreInfo", done: button => button.label === "Menos informações" }]
        }
        function test_buttonsTakeTheKeys(data) {
            const page = createTemporaryObject(details, suite, { record: testSetup.refundableTicketOrder() })
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && button.visible, 5000)
            const pressed = createTemporaryObject(spyComponent, suite, { target: button })
            button.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(Qt.Key_Space)
            compare(pressed.count, 1)
            if (data.done) tryVerify(() => data.done(button), 3000)
        }
    }
}
