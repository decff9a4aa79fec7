import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Roadmap
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; RoadmapHomePage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "RoadmapPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // Without a mouse: Tab reaches an item of the roadmap and Enter opens its details.
        function test_keysOpenAnItem() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, "itemKeys") !== null, 10000)
            Keys.tabTo(tc, page, Probe.find(page, "itemKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 5000, "the item's details open")
        }
    }
}
