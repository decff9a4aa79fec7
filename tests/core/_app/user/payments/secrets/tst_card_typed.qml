import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User.Payments
import Velmar.Test

// Types a new card on the member's form, picks the address in its sheet and saves against the
// sample gateway; the C++ test that starts this file then looks for the card's number and CVV
// in what the run printed and in every file it left.
Item {
    id: suite
    width: 480
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: sheet; NewCreditCardPage { width: 480 } }


    TestCase {
        name: "CardTyped"
        when: windowShown

        function typeInto(field, text) {
            const input = Probe.find(field, i => i.cursorPosition !== undefined && i.selectByMouse !== undefined)
            verify(input !== null, "no text input in " + field.objectName)
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (const c of text) keyClick(c)
        }
        function init() {
            KitState.windowWidth = 480
            KitState.windowHeight = 900
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_newCardIsTypedAndSaved() {
            let result = null
            VModal.openBottomSheet(sheet, {}, function (card) { result = card })
            tryVerify(() => host.modals.length === 1, 3000)
            const page = host  // the sheets are drawn in the host
            tryVerify(() => Probe.find(page, "saveCardButton") !== null, 3000)
            wait(600)  // the sheet slides in
            mouseClick(Probe.find(page, "addressBox"))
            tryVerify(() => host.modals.length === 2, 3000)
            const cards = () => Probe.findAll(host, i => i.tapped !== undefined && i.address !== undefined && i.editable === false)
            tryVerify(() => cards().length > 0, 8000)
            wait(600)
            cards()[0].tapped()
            tryVerify(() => host.modals.length === 1, 3000)
            tryVerify(() => Probe.find(page, "addressText").text !== "", 3000)
            typeInto(Probe.find(page, "cardNumberField"), "5555341244441115")
            typeInto(Probe.find(page, "validityField"), "092031")
            typeInto(Probe.find(page, "cvvField"), "4829")
            // The signed-in member's document is refused: the form opens the holder's fields.
            mouseClick(Probe.find(page, "saveCardButton"))
            tryVerify(() => host.modals.length === 2, 3000)
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 1, 3000)
            typeInto(Probe.find(page, "holderDocumentField"), "39053344705")
            mouseClick(Probe.find(page, "saveCardButton"))
            tryVerify(() => result !== null, 15000)
            compare(host.modals.length, 0)
        }
    }
}
