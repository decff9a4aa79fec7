import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Explore
import Velmar.Dashboard.Routers
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 3000

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; ExploreHomePage { anchors.fill: parent } }

    TestCase {
        name: "ExplorePages"
        when: windowShown

        function init() {
            KitState.windowWidth = 900
            KitState.windowHeight = 3000
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // The help block opens the help centre once, from its chip as from the block around it.
        function test_helpBlockOpensOnce_data() {
            return [{ tag: "chip", chip: true }, { tag: "block", chip: false }]
        }
        function test_helpBlockOpensOnce(data) {
            const page = createTemporaryObject(homeComponent, suite)
            let block = null
            tryVerify(() => (block = Probe.find(page, "exploreHelpBlock")) !== null && Probe.shown(block), 10000)
            wait(300)
            const depth = Router.depth
            if (data.chip) mouseClick(Probe.find(block, "chipKeys"))
            else mouseClick(block, 10, 10)
            tryVerify(() => Router.depth > depth, 5000)
            wait(200)
            compare(Router.depth, depth + 1)
            compare(Router.current.path, "/suporte/home")
            for (let extra = Router.depth - depth; extra > 0; --extra) Router.pop()
        }
    }
}
