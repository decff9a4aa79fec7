import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Account
import Velmar.Test
import "../../../../../dashboard/ui/steps"

// Types the same card on the church's new-card form (another holder than the signed-in member)
// and saves against the sample gateway; tst_card_secrets then searches the run as for the
// member's form.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: newCardComponent; NewCreditCardChurchPage { width: 600 } }
    UserSteps { id: steps; test: churchCase }

    TestCase {
        id: churchCase
        name: "ChurchCardTyped"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_churchCardIsTypedAndSaved() {
            const page = createTemporaryObject(newCardComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "saveCardButton")), 5000)
            steps.click(Probe.find(page, "holderBox"))
            for (const [name, keys] of [["holderNameField", "Carla Dias"], ["holderDocumentField", "52998224725"],
                                        ["cardNumberField", "5555341244441115"], ["validityField", "092031"],
                                        ["cvvField", "4829"], ["nicknameField", "Principal"]])
                steps.typeInto(Probe.find(page, name), keys)
            steps.click(Probe.find(page, "saveCardButton"))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Cartão adicionado com sucesso."), 15000)
        }
    }
}
