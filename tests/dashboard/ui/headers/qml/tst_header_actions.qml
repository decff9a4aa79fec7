import QtQuick
import QtTest
import Velmar.Dashboard.Headers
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
    }
}
