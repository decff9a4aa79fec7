import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.Support
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: nerio; VPluginNerioPage { anchors.fill: parent } }
    Component { id: bubble; CardMessage { width: 600; text: "Abra o menu Igrejas." } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }
    Component { id: bible; VPluginLumenAiPage { anchors.fill: parent; record: "Explique o contexto de João 3:16" } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "SupportChat"
        when: windowShown

        function cleanup() {
            testSetup.serveSampleData()
            while (host.modals.length) host.closeTop(undefined)
        }

        // While the answer is awaited the field goes and the overlay covers the whole chat.
        function test_waitingHidesTheInputUnderTheOverlay() {
            const page = createTemporaryObject(nerio, suite)
            const chat = Probe.find(page, i => i.conversation !== undefined && i.agent !== undefined).conversation
            const input = named(page, "chatInput")
            verify(Probe.shown(input))
            verify(Probe.texts(page).indexOf("Gerenciar permissões de acesso") >= 0)
            chat.pollIntervalMs = 60000
            chat.inputText = "Quais as principais funcionalidades da plataforma?"
            chat.sendMessage()
            tryVerify(() => chat.waiting)
            tryVerify(() => !Probe.shown(input))
            const overlay = named(page, "waitingOverlay")
            const frame = named(page, "chatFrame")
            verify(Probe.shown(overlay))
            compare(overlay.width, frame.width)
            compare(overlay.height, frame.height)
            tryCompare(frame, "scale", 0.9)

            chat.pollIntervalMs = 20
            tryVerify(() => !chat.waiting, 5000)
            tryVerify(() => Probe.shown(input))
            verify(!Probe.shown(overlay))
            compare(chat.bubbles.count, 2)
            const bubbles = Probe.findAll(page, i => i.objectName === "messageBubble" && Probe.shown(i))
            compare(bubbles.length, 2)
            verify(bubbles[0].x > bubbles[1].x, "the person's bubble stands on the right")
            const answer = Probe.findAll(page, i => i.objectName === "messageText" && Probe.shown(i))[1].text
            verify(answer.indexOf("Principais funcionalidades") >= 0, answer)
            verify(answer.indexOf("source") < 0, "the citation marker is not shown")
        }

        // From the typed question, Tab reaches the send button and Enter sends, as a click does.
        function test_enterOnTheSendButtonSends() {
            const page = createTemporaryObject(nerio, suite)
            const chat = Probe.find(page, i => i.conversation !== undefined && i.agent !== undefined).conversation
            chat.pollIntervalMs = 60000
            const input = named(page, "chatInput")
            input.input.forceActiveFocus()
            for (const c of "Como cadastro um membro?") keyClick(c)
            keyClick(Qt.Key_Tab)
            verify(named(page, "sendButton").activeFocus, "the send button takes the keys")
            keyClick(Qt.Key_Return)
            tryVerify(() => chat.sending || chat.waiting, 3000, "sent")
        }

        // After an answer sent by a click, the next question typed goes into the field, not
        // into the send button the click left the keys on.
        function test_typingAfterAnAnswerGoesIntoTheField() {
            const page = createTemporaryObject(nerio, suite)
            const chat = Probe.find(page, i => i.conversation !== undefined && i.agent !== undefined).conversation
            chat.pollIntervalMs = 20
            const input = named(page, "chatInput")
            mouseClick(input.input)
            for (const c of "Como cadastro um membro?") keyClick(c)
            const before = chat.bubbles.count
            mouseClick(named(page, "sendButton"))
            // The question and its answer are in (the wait between can pass between two looks).
            tryVerify(() => chat.bubbles.count >= before + 2 && !chat.sending && !chat.waiting && Probe.shown(input), 8000, "answered")
            compare(input.text, "")
            for (const c of "E um visitante?") keyClick(c)
            compare(input.text, "E um visitante?")
        }

        // A failed send from the keyboard: the dialog takes the keys (Enter closes it rather
        // than sending again behind it), then the question waits in
        // the field and the keys are back on the send button.
        function test_errorDialogTakesTheKeys() {
            testSetup.failRequests("POST", "nerio/v1/create", "Serviço indisponível.")
            const page = createTemporaryObject(nerio, suite)
            const input = named(page, "chatInput")
            input.input.forceActiveFocus()
            for (const c of "Como cadastro um membro?") keyClick(c)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 5000, "the error dialog")
            wait(50)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 0, 3000, "Enter closes the dialog")
            wait(200)
            compare(host.modals.length, 0, "no second send behind the dialog")
            compare(input.text, "Como cadastro um membro?")
            verify(named(page, "sendButton").activeFocus, "the keys are back where they were")
        }

        // The bar's support button and the reading panel's pause and stop, reached by the
        // keyboard, wear the focus mark, and Space does what a click does.
        function test_toolButtonsTakeTheKeys_data() {
            return [{ tag: "support chat", page: nerio, name: "supportChatButton" },
                    { tag: "pause", page: bubble, reading: true, name: "playPauseButton" },
                    { tag: "stop", page: bubble, reading: true, name: "stopButton", done: page => !page.speech.panelOpen }]
        }
        function test_toolButtonsTakeTheKeys(data) {
            const page = createTemporaryObject(data.page, suite)
            if (data.reading) page.speech.speak()
            let button = null
            tryVerify(() => (button = named(page, data.name)) !== null && Probe.shown(button), 5000)
            const pressed = createTemporaryObject(spyComponent, suite, { target: button })
            button.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(Qt.Key_Space)
            compare(pressed.count, 1)
            if (data.done) tryVerify(() => data.done(page), 3000)
        }

        function test_prefilledQuestionWaitsInTheField() {
            const page = createTemporaryObject(bible, suite)
            const input = named(page, "chatInput")
            tryCompare(input, "text", "Explique o contexto de João 3:16")
            verify(Probe.texts(page).indexOf("Qual versículo fala sobre amor?") < 0, "no chips with a question")
            wait(50)
            compare(Probe.find(page, i => i.conversation !== undefined && i.agent !== undefined).conversation.started, false)
            // The question is there to be finished: what is typed goes after it.
            verify(input.input.activeFocus)
            for (const c of " e 17") keyClick(c)
            compare(input.text, "Explique o contexto de João 3:16 e 17")
        }
    }
}
