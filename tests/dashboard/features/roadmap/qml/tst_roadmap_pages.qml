import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.Roadmap
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    // The shell's page colour, behind the roadmap as in the program.
    Rectangle { anchors.fill: parent; color: Theme.surface }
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
        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            Theme.dark = false
        }

        // Without a mouse: Tab reaches an item of the roadmap and Enter opens its details.
        function test_keysOpenAnItem() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, "itemKeys") !== null, 10000)
            Keys.tabTo(tc, page, Probe.find(page, "itemKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 5000, "the item's details open")
        }

        // Both sheets stand apart from the dimmed page behind them, in the dark theme too.
        function test_sheetsStandApartFromThePage_data() {
            return [{ tag: "details", open: page => { Keys.tabTo(tc, page, Probe.find(page, "itemKeys")); keyClick(Qt.Key_Return) },
                      sheet: "roadmapDetailsPage" },
                    { tag: "request", open: page => mouseClick(Probe.find(page, "requestFeatureButton")), sheet: "requestFeatureScreen" }]
        }
        function test_sheetsStandApartFromThePage(data) {
            Theme.dark = true
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, "itemKeys") !== null, 10000)
            data.open(page)
            tryVerify(() => host.modals.length === 1, 5000, "the sheet opens")
            const sheet = Probe.find(host, data.sheet)
            tryVerify(() => Probe.laidOut(sheet), 3000)
            wait(300)  // the frame's fade-in
            const image = grabImage(suite)
            const inside = sheet.mapToItem(suite, 24, sheet.height - 8)
            const bar = sheet.mapToItem(suite, sheet.width - 24, 8)
            const behind = image.pixel(8, suite.height - 8)
            for (const point of [inside, bar]) {
                const ratio = Contrast.ratio(image.pixel(point.x, point.y), behind)
                verify(ratio >= 1.2, data.tag + " at " + point.x + "," + point.y + ": " + ratio.toFixed(2))
            }
        }
    }
}
