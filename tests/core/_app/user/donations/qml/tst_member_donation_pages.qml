import QtQuick
import QtTest
import Velmar.App.User.Donations
import Velmar.Test

// A member's paid donation, worked from the keyboard.
Item {
    id: suite
    width: 700
    height: 900

    Component { id: details; DonationDetailsUserPage { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    TestCase {
        name: "MemberDonationPages"
        when: windowShown

        // The bar's help button and "Mais informações", reached by the keyboard, wear the
        // focus mark, and Space does what a click does.
        function test_buttonsTakeTheKeys_data() {
            return [{ tag: "help", name: "helpButton" },
                    { tag: "more information", name: "moreInfo", done: button => button.label === "Menos informações" }]
        }
        function test_buttonsTakeTheKeys(data) {
            const page = createTemporaryObject(details, suite, { record: testSetup.memberReceiptRecord(true, "paid") })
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
