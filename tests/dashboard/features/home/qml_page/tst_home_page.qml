import QtQuick
import QtTest
import Velmar.Presenter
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
