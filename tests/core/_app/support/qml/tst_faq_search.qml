import QtQuick
import QtTest
import Velmar.App.Support
import Velmar.Test

// The help centre's search, typed as a member types it.
Item {
    id: suite
    width: 900
    height: 900

    Component { id: search; VPluginSearchPage { anchors.fill: parent } }
    Component { id: narrowSearch; VPluginSearchPage { width: 420; height: 900 } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    TestCase {
        name: "FaqSearch"
        when: windowShown

        function cleanup() { testSetup.serveSampleData() }

        // Results arriving between two keys leave the field where the member is typing.
        function test_typingGoesOnWhileResultsArrive() {
            const page = createTemporaryObject(search, suite)
            const field = Probe.find(page, "searchField")
            tryVerify(() => field.input.activeFocus, 3000, "the field opens ready for typing")
            for (const c of "sen") keyClick(c)
            tryVerify(() => Probe.findAll(page, i => i.objectName === "searchResult" && Probe.shown(i)).length > 0, 6000,
                      "results for the first keys")
            verify(field.input.activeFocus, "still typing in the field")
            for (const c of "ha") keyClick(c)
            compare(field.text, "senha")
        }
    
        // In a narrow window the list's first item starts below the refresh button in the
        // corner, so neither the card's arrow nor a tile's edge stands under it.
        function test_narrowTopClearOfRefreshButton_data() {
            return [{ tag: "assistant card", query: "como cadastro membros novos", item: "aiSearchCard" },
                    { tag: "result tile", query: "senha", item: "searchResult" }]
        }
        function test_narrowTopClearOfRefreshButton(data) {
            const page = createTemporaryObject(narrowSearch, suite)
            const field = Probe.find(page, "searchField")
            tryVerify(() => field.input.activeFocus, 3000)
            for (const c of data.query) keyClick(c)
            keyClick(Qt.Key_Return)
            let top = null
            tryVerify(() => {
                top = Probe.findAll(page, i => i.objectName === data.item && Probe.shown(i) && i.height > 0)[0] || null
                return top !== null
            }, 8000, "the first item shows")
            const hint = Probe.findAll(page, i => i.objectName === "refreshHint" && Probe.shown(i))[0]
            verify(hint, "the refresh button shows at the top")
            // Once the list has settled (under load the first item can show a frame before the
            // column has placed what comes above it).
            let seen = ""
            const apart = () => {
                const first = Probe.findAll(page, i => i.objectName === data.item && Probe.shown(i) && i.height > 0)[0]
                const a = first.mapToItem(page, 0, 0)
                const b = hint.mapToItem(page, 0, 0)
                seen = "item at " + JSON.stringify(a) + " " + first.width + "x" + first.height + " under the button at " + JSON.stringify(b)
                return a.x + first.width <= b.x || b.x + hint.width <= a.x || a.y + first.height <= b.y || b.y + hint.height <= a.y
            }
            tryVerify(apart, 3000, seen)
            verify(apart(), seen)
        }

        // The bar's back and clear buttons and "Carregar mais", reached by the keyboard, wear
        // the focus mark, and Space does what a click does.
        function test_controlsTakeTheKeys_data() {
            return [{ tag: "back", name: "searchBackButton" },
                    { tag: "clear", name: "searchClearButton", done: (page, field) => field.text === "" },
                    { tag: "load more", name: "loadMoreButton",
                      done: () => testSetup.requestsTo("faq_question/v1/list").length === 1 }]
        }
        function test_controlsTakeTheKeys(data) {
            const more = JSON.parse(testSetup.fixtureMessage("faq_question/v1/list"))
            more.totalPages = 2
            more.totalCount = 60
            testSetup.serveMessage("GET", "faq_question/v1/list", JSON.stringify(more))
            const page = createTemporaryObject(search, suite)
            const field = Probe.find(page, "searchField")
            tryVerify(() => field.input.activeFocus, 3000)
            for (const c of "senha") keyClick(c)
            keyClick(Qt.Key_Return)
            // Once the results are in: the field takes the keys back as they arrive.
            tryVerify(() => Probe.findAll(page, i => i.objectName === "searchResult" && Probe.shown(i)).length > 0, 8000)
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && button.visible, 8000)
            testSetup.clearRequests()
            const pressed = createTemporaryObject(spyComponent, suite, { target: button })
            button.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the control wears the focus mark")
            keyClick(Qt.Key_Space)
            compare(pressed.count, 1)
            if (data.done) tryVerify(() => data.done(page, field), 5000)
        }
    }
}
