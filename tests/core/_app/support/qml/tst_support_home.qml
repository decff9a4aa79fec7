import QtQuick
import QtTest
import Velmar.Theme
import Velmar.App.Support
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 900

    Component { id: home; VPluginSupportHomePage { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    TestCase {
        name: "SupportHome"
        when: windowShown

        // The bar's "Nerio" button, reached by Tab, shows that it holds the keys, and Enter
        // presses it as Space and a click do.
        function test_nerioButtonTakesTheKeys_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "space", key: Qt.Key_Space }]
        }
        function test_nerioButtonTakesTheKeys(data) {
            const page = createTemporaryObject(home, suite)
            let button = null
            tryVerify(() => (button = Probe.find(page, "nerioButton")) !== null && Probe.shown(button), 10000)
            const pressed = createTemporaryObject(spyComponent, suite, { target: button })
            button.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(data.key)
            compare(pressed.count, 1)
        }

        // "Carregar mais" under the categories, reached by the keyboard, wears the focus mark,
        // and Space asks for the next page.
        function test_loadMoreTakesTheKeys() {
            const more = JSON.parse(testSetup.fixtureMessage("faq_category/v1/list"))
            more.totalPages = 2
            more.totalCount = 60
            testSetup.serveMessage("GET", "faq_category/v1/list", JSON.stringify(more))
            try {
                const page = createTemporaryObject(home, suite)
                let button = null
                // Below the 60 categories of the first page, out of sight until scrolled to.
                tryVerify(() => (button = Probe.find(page, "loadMoreButton")) !== null && button.visible, 10000)
                testSetup.clearRequests()
                button.forceActiveFocus(Qt.TabFocusReason)
                const ring = Probe.find(button, "focusRing")
                verify(ring !== null && ring.shown, "the button wears the focus mark")
                keyClick(Qt.Key_Space)
                tryVerify(() => testSetup.requestsTo("faq_category/v1/list").length === 1, 5000, "the next page asked for")
            } finally {
                testSetup.serveSampleData()
            }
        }

        // The header's logo is the cross on a disc, in the on-primary colour over the primary
        // badge, in both themes: the cross shows the badge through, the disc does not.
        function test_logoShowsItsCross_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_logoShowsItsCross(data) {
            Theme.dark = data.dark
            try {
                const page = createTemporaryObject(home, suite)
                let badge = null
                tryVerify(() => (badge = Probe.find(page, "supportLogoBadge")) !== null && Probe.shown(badge), 10000)
                wait(100)
                const shot = grabImage(suite)
                const at = badge.mapToItem(suite, 0, 0)
                const pixel = (x, y) => shot.pixel(Math.round(at.x) + x, Math.round(at.y) + y)
                const near = (a, b) => Math.abs(a.r - b.r) < 0.1 && Math.abs(a.g - b.g) < 0.1 && Math.abs(a.b - b.b) < 0.1
                verify(near(pixel(12, 11), Theme.primary), "the cross lets the badge through: " + pixel(12, 11))
                verify(near(pixel(8, 15), Theme.onPrimary), "the disc is on-primary: " + pixel(8, 15))
            } finally {
                Theme.dark = false
            }
        }
    }
}
