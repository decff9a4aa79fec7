import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.AdminPanel
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: panelComponent; AdminPanelPage { anchors.fill: parent } }
    Component {
        id: detailsComponent
        FeedbackDetailsPage { anchors.fill: parent; feedback: ({ title: "Botão some", description: "Ao salvar", image: "https://cdn.example.org/feedback/fb.png" }) }
    }

    TestCase {
        id: adminCase
        name: "AdminPanelPages"
        when: windowShown

        function init() {
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|.*Connection refused|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() {
            Theme.dark = false
            while (host.modals.length) VModal.closeTop(undefined)
        }

        // A chip in a theme colour (a type without a colour of its own takes the primary) reads
        // on it in both themes: its label is that colour's on-colour, not white on the dark
        // theme's pale primary. The fixed colours keep their white labels.
        function test_feedbackChipsRead_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_feedbackChipsRead(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(panelComponent, suite)
            tryVerify(() => Probe.find(page, "recentFeedback") !== null, 10000, "the panel loaded")
            const themed = ["primary", "secondary", "tertiary", "error"]
            const chips = Probe.findAll(page, "feedbackChip").filter(c => themed.indexOf(c.role) >= 0)
            verify(chips.some(c => c.role === "primary"), "a chip in the primary colour")
            for (const chip of chips) {
                const label = Probe.find(chip, o => o.text === chip.text && o !== chip)
                const ratio = Contrast.ratio(label.color, chip.color)
                verify(ratio >= 3, chip.text + " reads at " + ratio.toFixed(2) + ":1")
            }
        }

        // Without a mouse: Tab reaches the panel's refresh and a recent feedback, and the
        // feedback's picture on its details page; Enter does what a click does.
        function test_keysReachThePanelsPieces_data() {
            return [{ tag: "refresh", piece: "refresh", done: (before) => testSetup.requests("admin_panel/v1/dashboard").length === before + 1 },
                    { tag: "recent feedback", piece: "recentFeedback", done: (before, depth) => Router.depth === depth + 1 },
                    { tag: "feedback picture", details: true, piece: "feedbackImage", done: () => host.modals.length === 1 }]
        }
        function test_keysReachThePanelsPieces(data) {
            const page = createTemporaryObject(data.details ? detailsComponent : panelComponent, suite)
            let piece = null
            // The recent feedback lies below the window's fold until Tab brings it up.
            tryVerify(() => (piece = Probe.find(page, data.piece)) !== null && piece.visible, 10000)
            if (!data.details) tryVerify(() => Probe.find(page, "recentFeedback") !== null, 10000, "the panel loaded")
            const before = testSetup.requests("admin_panel/v1/dashboard").length
            const depth = Router.depth
            Keys.tabTo(adminCase, suite, piece, 80)
            keyClick(Qt.Key_Return)
            tryVerify(() => data.done(before, depth), 5000)
            if (data.tag === "recent feedback") Router.pop()
        }
    }
}
