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
    }
}
