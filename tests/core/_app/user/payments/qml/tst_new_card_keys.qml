import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User.Payments
import Velmar.Test

// The new-card form answers the keys: Tab reaches the holder and the address boxes, and Enter
// opens them as a click does.
Item {
    id: suite
    width: 480
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: sheet; NewCreditCardPage { width: 480 } }

    function within(item, root) { for (let i = item; i; i = i.parent) if (i === root) return true; return false }

    TestCase {
        name: "NewCardKeys"
        when: windowShown

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function tabTo(item) {
            for (let n = 0; n < 30 && !within(suite.Window.activeFocusItem, item); ++n) keyClick(Qt.Key_Tab)
            verify(within(suite.Window.activeFocusItem, item), "Tab reaches " + item.objectName)
        }

        function test_boxesOpenFromTheKeyboard() {
            VModal.openBottomSheet(sheet, {}, null)
            tryVerify(() => host.modals.length === 1 && Probe.find(host, "addressBox") !== null, 3000)
            wait(400)  // the sheet slides in
            tabTo(Probe.find(host, "addressBox"))
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 2, 3000, "the address sheet")
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 1, 3000)
            const holder = Probe.find(host, "holderBox")
            tabTo(holder)
            keyClick(Qt.Key_Space)
            tryVerify(() => !holder.visible, 3000, "the holder's own fields instead of the member's name")
        }
    }
}
