import QtQuick
import QtTest
import Velmar.Dashboard.Headers
import Velmar.Icons
import Velmar.Test

Item {
    id: suite
    width: 800
    height: 200

    HeaderUserState { id: signedInUser }
    Component {
        id: actionsComponent
        HeaderActions {
            property int publicPageClicks: 0
            user: signedInUser
            publicPageTooltip: "Ver página pública"
            onPublicPageRequested: publicPageClicks++
        }
    }

    Component {
        id: glyphButtonComponent
        HeaderIconButton {
            property int clicks: 0
            glyph: "\ue65f"
            tooltip: "Nerio AI"
            onClicked: clicks++
        }
    }

    TestCase {
        name: "HeaderActions"
        when: windowShown

        // The public page's button is there only where the header offers it, takes its click
        // there, and the buttons after it keep their row either way.
        function test_publicPageButtonOnlyWhereOffered_data() {
            return [ { tag: "church header", offered: true }, { tag: "home header", offered: false } ]
        }
        function test_publicPageButtonOnlyWhereOffered(data) {
            const actions = createTemporaryObject(actionsComponent, suite, { showsPublicPage: data.offered })
            waitForRendering(actions)
            const button = Probe.find(actions, "publicPageButton")
            compare(button !== null, data.offered)
            const support = Probe.find(actions, "supportButton")
            verify(Probe.shown(support))
            if (data.offered) {
                verify(Probe.shown(button))
                verify(button.mapToItem(actions, 0, 0).x + button.width <= support.mapToItem(actions, 0, 0).x, "before the support button")
                mouseClick(button)
                compare(actions.publicPageClicks, 1)
            }
            actions.showsPublicPage = !data.offered
            tryVerify(() => (Probe.find(actions, "publicPageButton") !== null) === !data.offered, 1000, "switched")
        }

        // A button given a code point draws it in the Material font, the family the icon table
        // gives its Material names, and takes its click.
        function test_glyphButtonDrawsTheMaterialFont() {
            const button = createTemporaryObject(glyphButtonComponent, suite)
            waitForRendering(button)
            const shown = Probe.find(button, o => o.text === "\ue65f")
            verify(shown !== null && Probe.shown(shown))
            verify(Icons.materialFamily !== "")
            compare(shown.font.family, Icons.glyph("Icons.speed").fontFamily)
            mouseClick(button)
            compare(button.clicks, 1)
        }
    }
}
