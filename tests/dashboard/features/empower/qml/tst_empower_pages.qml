import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Empower
import Velmar.Dashboard.Routers
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component {
        id: articleComponent
        ArticleEmpowerPage { anchors.fill: parent; query: ({ pId: "post-001" }) }
    }

    Component { id: homeComponent; EmpowerHomePage { anchors.fill: parent } }
    Component { id: deckComponent; CardPage { anchors.fill: parent; record: "QUESTION_ANSWER" } }

    TestCase {
        name: "EmpowerPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 900
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // The help banner opens the help centre once, from its chip as from the banner around it.
        function test_helpBannerOpensOnce_data() {
            return [{ tag: "chip", chip: true }, { tag: "banner", chip: false }]
        }
        function test_helpBannerOpensOnce(data) {
            suite.height = 3000
            KitState.windowHeight = 3000
            const page = createTemporaryObject(homeComponent, suite)
            let banner = null
            tryVerify(() => (banner = Probe.find(page, "empowerHelpBanner")) !== null && Probe.shown(banner), 10000)
            wait(300)
            const depth = Router.depth
            if (data.chip) mouseClick(Probe.find(banner, "chipKeys"))
            else mouseClick(banner, 10, 10)
            tryVerify(() => Router.depth > depth, 5000)
            wait(200)
            compare(Router.depth, depth + 1)
            compare(Router.current.path, "/suporte/home")
            for (let extra = Router.depth - depth; extra > 0; --extra) Router.pop()
            suite.height = 900
        }

        // From the top card Tab goes on to "Próxima carta", never to the covered card beneath;
        // the button shows that it holds the keys, and Space or Enter there deals the next card.
        function test_keyboardWorksThroughTheDeck_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }]
        }
        function test_keyboardWorksThroughTheDeck(data) {
            const page = createTemporaryObject(deckComponent, suite)
            let top = null
            tryVerify(() => (top = Probe.find(page, "topCard")) !== null && Probe.shown(top), 10000)
            verify(Probe.find(page, "nextCard") !== null, "a second card lies beneath")
            const badge = Probe.find(top, "cardBadge").children[0]
            const total = badge.text.split("/")[1]
            compare(badge.text, "1/" + total)
            Probe.find(top, i => i.activated !== undefined && i.keyboardFocus !== undefined).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(top, "flipped", true)
            keyClick(Qt.Key_Tab)
            const button = suite.Window.activeFocusItem
            compare(button.objectName, "nextCardButton")
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(data.key)
            tryCompare(badge, "text", "2/" + total, 3000)
            compare(top.flipped, false)
        }

        function test_articleDrawsEveryNodeKind() {
            const page = createTemporaryObject(articleComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "articleBody")), 10000)
            for (const name of ["richHeading1", "richHeading3", "richHeading2", "richParagraph", "richListItem", "richQuote"])
                verify(Probe.find(page, name) !== null, name)
            const texts = Probe.texts(page).join("\n")
            verify(texts.indexOf("<b>cuidar</b>") >= 0, "bold run")
            verify(texts.indexOf("<u>acompanhar</u>") >= 0, "underlined run")
            verify(texts.indexOf("legenda que some") < 0, "an unmapped node's text is gone")
            compare(Probe.find(page, "articleDate").text, "20/11/2026")
        }

        // The post's cover is cut with round corners when it is read, like every other cover.
        function test_coverHasRoundCorners() {
            const page = createTemporaryObject(articleComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "articleBody")), 10000)
            const cover = Probe.find(page, "articleCover")
            verify(Probe.shown(cover), "the sample post shows its cover")
            const picture = Probe.find(cover, i => i.source !== undefined && i.sourceSize !== undefined)
            verify(String(picture.source).indexOf("?radius=") > 0, String(picture.source))
        }
    }
}
