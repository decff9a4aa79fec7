import QtQuick
import QtTest
import Velmar.App.Support
import Velmar.Dashboard.Main
import Velmar.Dashboard.Routers
import Velmar.Test

// The assistant's card on the search page, once its answer is there.
Item {
    id: suite
    width: 700
    height: 600

    // Pushed pages show here, under the card.
    RouterView { anchors.fill: parent; visible: false }
    Component { id: cardComponent; VAiSearchCard { width: 560; query: "como cadastro membros novos" } }

    TestCase {
        name: "AiSearchCard"
        when: windowShown

        // A click, or Tab onto the card and Enter, opens the answer page once.
        function test_answerOpensOnce_data() {
            return [{ tag: "click", key: 0 }, { tag: "Enter", key: Qt.Key_Return }, { tag: "Space", key: Qt.Key_Space }]
        }
        function test_answerOpensOnce(data) {
            Router.go("/suporte/search")
            tryVerify(() => Router.current.path === "/suporte/search", 5000)
            const card = createTemporaryObject(cardComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(card, "aiCardAnswer")), 8000, "the answer arrives")
            waitForRendering(card)
            const depth = Router.depth
            if (data.key) {
                const inside = () => Probe.find(card, x => x === suite.Window.activeFocusItem) !== null
                for (let i = 0; i < 10 && !inside(); ++i) keyClick(Qt.Key_Tab)
                verify(inside(), "Tab reaches the card")
                keyClick(data.key)
            } else {
                mouseClick(card, card.width / 2, 30)
            }
            tryVerify(() => Router.current.path === "/suporte/ai/nerio/answer", 3000)
            wait(50)
            compare(Router.depth, depth + 1, "one page pushed")
            verify(String(Router.current.record).startsWith("## Principais funcionalidades"), "the answer goes with it")
        }
    }
}
