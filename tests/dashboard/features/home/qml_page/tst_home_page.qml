import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Home
import Velmar.Test

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; HomePage { anchors.fill: parent } }
    Component { id: clickSpy; SignalSpy { signalName: "clicked" } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "HomePage"
        when: windowShown

        function init() {
            resize(1280, 800)
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() {
            testSetup.serveSampleData()
            testSetup.setDevGateway(false)
        }

        // A wide window shows the header and the side menu, a narrow one the start tab's bar and
        // the bottom menu; what a width hides is not built, and crossing it swaps both ways with
        // the church list kept clear of the bars.
        function test_headerAndMenusFollowTheWidth_data() {
            return [ { tag: "opened wide", wide: true }, { tag: "opened narrow", wide: false } ]
        }
        function test_headerAndMenusFollowTheWidth(data) {
            resize(data.wide ? 1280 : 480, 800)
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 10000)
            for (const wide of [data.wide, !data.wide, data.wide]) {
                resize(wide ? 1280 : 480, 800)
                const tag = wide ? "wide" : "narrow"
                tryVerify(() => (Probe.find(page, "headerHomeWidget") !== null) === wide, 2000, tag)
                const bar = wide ? Probe.find(page, "headerHomeWidget") : Probe.find(page, "appBarProfile")
                verify(Probe.shown(bar), tag)
                compare(Probe.find(page, wide ? "appBarProfile" : "profileButton"), null, tag)
                compare(Probe.find(page, "navEntry0") !== null, !wide, tag)
                compare(Probe.find(page, "sideBar").item !== null, wide, tag)
                const list = Probe.find(page, "churchesView")
                verify(Probe.shown(list), tag)
                const top = () => list.mapToItem(page, 0, 0).y
                const barBottom = () => bar.mapToItem(page, 0, bar.height).y
                tryVerify(() => top() >= barBottom(), 1000, tag + ": the list starts at " + top() + ", the bar ends at " + barBottom())
                if (!wide) {
                    const menu = Probe.find(page, "navEntry0")
                    verify(Probe.shown(menu), tag)
                    verify(list.mapToItem(page, 0, list.height).y <= menu.mapToItem(page, 0, 0).y + 0.5, "the list ends above the menu")
                }
            }
        }

        // A card opens its church, read from its row when pressed.
        function test_churchCardOpensItsChurch() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 10000)
            const rows = Probe.find(page, "homeDashboardScreen").churchList.model
            const cards = Probe.findAll(page, "churchDashboardCard")
            compare(cards.length, rows.count)
            // The second row's card, once the grid has put it in its place (a click before that
            // lands on whatever stands there then).
            const second = Probe.findAll(page, o => o.church !== undefined && o.church.id === rows.get(1).id)[0]
            verify(second)
            tryVerify(() => Probe.laidOut(second), 3000, "the second card in its place")
            waitForRendering(page)
            const before = Router.current.path
            mouseClick(second)
            tryVerify(() => Router.current.path !== before, 2000)
            tryCompare(ChurchCards, "currentId", String(rows.get(1).id), 3000)
        }

        // The boxes a start with churches does not build: the retry box, whose click asks
        // again; the welcome view of a user without churches, whose buttons lead on; the test
        // environment's warning above the churches.
        function test_retryBoxAsksAgain() {
            testSetup.failRequests("GET", "church/v1/dashboard", "Igrejas indisponíveis no momento.")
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, "homeError").item !== null && Probe.shown(Probe.find(page, "homeError")), 5000)
            const box = Probe.find(page, "homeError").item
            verify(Probe.find(box, o => o.text === "Igrejas indisponíveis no momento." && Probe.shown(o)))
            testSetup.serveSampleData()
            mouseClick(box)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 5000)
            verify(!Probe.find(page, "homeError").visible)
        }
        function test_welcomeViewLeadsOn_data() {
            return [ { tag: "add a church", button: "addChurchButton", path: "/auth/church/onboarding" },
                     { tag: "pending links", button: "pendingConnectionsButton", path: /^\/u\/[^/]+\/profile\/connections$/ } ]
        }
        function test_welcomeViewLeadsOn(data) {
            testSetup.serveMessage("GET", "church/v1/dashboard", JSON.stringify({ items: [], totalCount: 0, totalPages: 0 }))
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, data.button) !== null && Probe.shown(Probe.find(page, data.button)), 5000)
            verify(!Probe.find(page, "churchesView").visible)
            compare(Probe.find(page, "newChurchButton").visible, false)
            mouseClick(Probe.find(page, data.button))
            tryVerify(() => typeof data.path === "string" ? Router.current.path === data.path : data.path.test(Router.current.path),
                      2000, String(Router.current.path))
            verify(Router.current.path.indexOf("/u//") < 0, "the user's id is in the address")
        }
        // The warning follows the session's gateway; it is as wide as the churches below it.
        function test_testEnvironmentWarning() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 10000)
            const warning = Probe.find(page, "environmentWarning")
            compare(warning.item, null)
            testSetup.setDevGateway(true)
            tryVerify(() => warning.item !== null && Probe.shown(warning), 2000)
            verify(Probe.find(warning.item, o => o.text === "Ambiente de testes" && Probe.shown(o)))
            compare(warning.item.children[0].width, Probe.find(page, "churchGrid").width)
            testSetup.setDevGateway(false)
            tryVerify(() => warning.item === null, 2000)
        }

        // The verse's panel keeps the churches' edges: the column already keeps it from the sides.
        function test_verseLinesUpWithTheChurches() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 10000)
            const panel = Probe.find(page, "versePanel")
            tryVerify(() => Probe.shown(panel), 5000)
            const grid = Probe.find(page, "churchGrid")
            // The verse arrives on its own time and the column then places its panel.
            tryVerify(() => panel.mapToItem(page, 0, 0).x === grid.mapToItem(page, 0, 0).x, 3000,
                      panel.mapToItem(page, 0, 0).x + " against " + grid.mapToItem(page, 0, 0).x)
            compare(panel.width, grid.width)
        }

        // Built after a wide start, the narrow bar lies on top and takes clicks.
        function test_narrowBarBuiltLateTakesClicks() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "churchesView")), 10000)
            resize(480, 800)
            waitForRendering(page)
            const settings = Probe.find(page, o => o.tooltip === "Configurações" && Probe.shown(o))
            verify(settings)
            const spy = createTemporaryObject(clickSpy, suite, { target: settings })
            mouseClick(settings)
            compare(spy.count, 1, "the button takes the click")
        }
    }
}
