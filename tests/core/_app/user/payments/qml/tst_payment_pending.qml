import QtQuick
import QtTest
import Velmar.App.User.Payments
import Velmar.Presenter
import Velmar.Test

// "Pagamento": the PIX code is copied from the keyboard as with the mouse.
Item {
    id: suite
    width: 480
    height: 900

    Component { id: pending; PaymentPendingPage { width: 480; height: 900 } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }
    function within(item, root) { for (let i = item; i; i = i.parent) if (i === root) return true; return false }

    TestCase {
        name: "PaymentPending"
        when: windowShown

        function test_keyboardCopiesTheCode() {
            const page = createTemporaryObject(pending, suite, { donationDetail: testSetup.memberReceiptRecord(true, "pending") })
            const box = named(page, "codeBox")
            tryVerify(() => Probe.shown(box), 5000)
            for (let i = 0; i < 10 && !within(suite.Window.activeFocusItem, box); ++i) keyClick(Qt.Key_Tab)
            verify(within(suite.Window.activeFocusItem, box), "Tab reaches the code")
            keyClick(Qt.Key_Return)
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Código copiado"), 3000)
        }
    }
}
