import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Document
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; DocumentDashboardPage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "DocumentPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // Without a mouse: Tab reaches a document of the list and Enter opens it.
        function test_keysOpenADocument() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.find(page, "documentKeys") !== null, 10000)
            const depth = Router.depth
            Keys.tabTo(tc, Probe.find(page, "searchField"), Probe.find(page, "documentKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf("/documents/detalhes/") >= 0, Router.current.location)
            Router.pop()
        }

        // Without a mouse: Tab reaches "Novo", which wears the focus mark, and Enter opens a new document.
        function test_keysReachNovo() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.find(page, "documentKeys") !== null, 10000)
            const novo = Probe.find(page, "newButton")
            const depth = Router.depth
            Keys.tabTo(tc, Probe.find(page, "searchField"), novo)
            tryVerify(() => { const ring = Probe.find(novo, "focusRing"); return ring !== null && Probe.shown(ring) },
                      2000, "the focus mark shows")
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf("/documents/new") >= 0, Router.current.location)
            Router.pop()
        }

        // On a phone-wide window the greeting wraps inside the page instead of running off both sides.
        function test_narrowGreetingStaysInside() {
            KitState.windowWidth = 420
            const box = createTemporaryObject(narrowBox, suite)
            const page = createTemporaryObject(listComponent, box)
            tryVerify(() => Probe.find(page, "documentKeys") !== null, 10000)
            const title = Probe.find(page, "welcomeTitle")
            const at = title.mapToItem(page, 0, 0)
            verify(at.x >= 0 && at.x + title.width <= page.width, "greeting at " + at.x + ", " + title.width + " wide")
            verify(title.lineCount > 1)
        }
    }

    Component { id: narrowBox; Item { width: 420; height: 900 } }
}
