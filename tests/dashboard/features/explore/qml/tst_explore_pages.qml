import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Explore
import Velmar.Dashboard.Empower
import Velmar.Dashboard.Roadmap
import Velmar.Dashboard.Routers
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 3000

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; ExploreHomePage { anchors.fill: parent } }
    Component { id: empowerComponent; EmpowerHomePage { anchors.fill: parent } }
    Component { id: roadmapComponent; RoadmapHomePage { anchors.fill: parent } }
    Component { id: videoComponent; VideoExplorePage { anchors.fill: parent } }
    Item { id: narrow; width: 420; height: 900 }

    TestCase {
        name: "ExplorePages"
        when: windowShown

        function init() {
            KitState.windowWidth = 900
            KitState.windowHeight = 3000
            // No sound server where the tests run: the player says so.
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error|PulseAudioService: |Warning: "Failed to connect: ).*/)
        }

        // The player's buttons wear the focus ring when the keyboard reaches them, and Enter
        // presses them as a click does.
        function test_playerButtonsTakeTheKeys() {
            const page = createTemporaryObject(videoComponent, narrow,
                                               { record: testSetup.sampleRecord("ExploreEntity", "explore/v1/list", 6) })
            page.controller.videoLoaded()
            tryVerify(() => Probe.shown(Probe.find(page, "videoSpeed")))
            for (const name of ["videoPlayPause", "videoSpeed", "videoMute", "videoFullScreen"]) {
                const button = Probe.find(page, name)
                button.forceActiveFocus(Qt.TabFocusReason)
                const ring = Probe.find(button, "focusRing")
                verify(ring !== null && ring.shown, name + " shows where the keys are")
            }
            const mute = Probe.find(page, "videoMute")
            const icon = mute.contentItem.name
            mute.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            verify(mute.contentItem.name !== icon, "Enter mutes")
            Probe.find(page, "videoSpeed").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryVerify(() => Probe.texts(page).indexOf("Velocidade") >= 0, 2000, "Enter opens the speeds")
            keyClick(Qt.Key_Escape)
        }

        // On a narrow window with large text, the title atop the training and roadmap tabs keeps clear
        // of the refresh button in the list's corner instead of running under it.
        function test_titleKeepsClearOfTheRefreshButton_data() {
            return [
                { tag: "empower", component: empowerComponent, title: "Capacite-se para Servir", scale: 1.15 },
                { tag: "roadmap", component: roadmapComponent, title: "Roteiro do produto", scale: 1.15 },
            ]
        }
        function test_titleKeepsClearOfTheRefreshButton(data) {
            KitState.windowWidth = narrow.width
            KitState.windowHeight = narrow.height
            Theme.fontScale = data.scale
            try {
                const page = createTemporaryObject(data.component, narrow)
                let title = null
                tryVerify(() => (title = Probe.find(page, i => i.text === data.title)) !== null && Probe.shown(title), 10000)
                const hint = Probe.find(page, "refreshHint")
                verify(Probe.shown(hint), "the refresh button is in the corner")
                wait(100)
                const at = title.mapToItem(page, 0, 0)
                const button = hint.mapToItem(page, 0, 0)
                verify(at.y < button.y + hint.height, "the title's first line stands level with the button")
                verify(at.x + title.paintedWidth <= button.x,
                       `title ends at ${at.x + title.paintedWidth}, the button starts at ${button.x}`)
            } finally {
                Theme.fontScale = 1
            }
        }

        // The first item of each carousel, reached by the keys, shows its whole focus mark: the
        // card's rounded frame and the carousel itself cut away what stands outside them, and
        // the mark stands out from what lies around it (the articles sit on the primary colour).
        function test_carouselItemShowsItsWholeFocusMark_data() {
            return [{ tag: "article", card: "articleCard" }, { tag: "short", card: "shortItem" },
                    { tag: "video", card: "videoCard" }]
        }
        function test_carouselItemShowsItsWholeFocusMark(data) {
            const page = createTemporaryObject(homeComponent, suite)
            let card = null
            tryVerify(() => (card = Probe.find(page, data.card)) !== null && Probe.shown(card), 10000)
            const ring = Probe.find(card, "focusRing")
            ring.parent.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => ring.item !== null, 2000, "the mark is drawn")
            const r = ring.item.mapToItem(null, 0, 0, ring.item.width, ring.item.height)
            for (let up = ring.parent; up; up = up.parent) {
                if (!up.clip) continue
                const c = up.mapToItem(null, 0, 0, up.width, up.height)
                verify(r.x >= c.x - 0.5 && r.y >= c.y - 0.5 && r.x + r.width <= c.x + c.width + 0.5
                       && r.y + r.height <= c.y + c.height + 0.5,
                       `the mark ${JSON.stringify(r)} is cut by ${up} at ${JSON.stringify(c)}`)
            }
            wait(50)
            const shot = grabImage(suite)
            const near = (a, b) => Math.abs(a.r - b.r) < 0.1 && Math.abs(a.g - b.g) < 0.1 && Math.abs(a.b - b.b) < 0.1
            const mid = Math.round(r.x + r.width / 2), top = Math.round(r.y)
            verify(near(shot.pixel(mid, top), Theme.primary), "the mark is drawn: " + shot.pixel(mid, top))
            verify(!near(shot.pixel(mid, top - 1), Theme.primary), "and is seen against what lies above it: " + shot.pixel(mid, top - 1))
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
