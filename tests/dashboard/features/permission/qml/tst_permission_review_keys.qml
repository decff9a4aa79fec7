import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

// A module's page in the router's stack, as the program shows it: the review sheet, opened with
// the keys, hands them back to where they were however it closes.
Item {
    id: suite
    width: 1280
    height: 800

    RouterView { id: view; anchors.fill: parent }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    TestCase {
        id: tc
        name: "PermissionReviewKeys"
        when: windowShown

        property int startDepth: 0
        readonly property url homeUrl: Qt.resolvedUrl("../../../../../dashboard/features/permission/PermissionsHomePage.qml")

        function initTestCase() { startDepth = Router.depth }
        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/^(?!GET \/.* failed|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            while (Router.depth > startDepth) { Router.pop(); tryVerify(() => !view.stackView.busy, 5000) }
        }
        function settled() { return !view.stackView.busy && Router.depth === view.stackView.depth }
        function firstRow(page) { return Probe.find(page, o => o.objectName === "rowKeys" && Probe.shown(o)) }

        // "saved": the save closes the page and the permissions home, and the keys are on the row
        // of the page below that opened the home. "help": the sheet goes with the support page it
        // opens, and back from it the keys are on "Revisar alterações".
        function test_reviewSheetGivesTheKeysBack_data() {
            return [{ tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
                    { tag: "close button", close: () => {
                        Keys.tabTo(tc, Probe.find(host, "reviewHelp"), Probe.find(host, "closeReview"))
                        keyClick(Qt.Key_Return)
                    } },
                    { tag: "press outside", close: () => mouseClick(suite, 20, 20) },
                    { tag: "help", pops: true, close: () => {
                        Keys.tabTo(tc, Probe.find(host, "closeReview"), Probe.find(host, "reviewHelp"))
                        keyClick(Qt.Key_Return)
                        tryVerify(() => Router.current.location === "/suporte/home" && !view.stackView.busy, 5000)
                        verify(host.modals.length === 0, "the sheet goes with the support page")
                        Router.pop()
                        tryVerify(() => view.stackView.currentItem.objectName === "usersByModulePage" && !view.stackView.busy, 5000)
                    } },
                    { tag: "saved", saves: true, close: () => {
                        Keys.tabTo(tc, Probe.find(host, "closeReview"), Probe.find(host, "saveChanges"))
                        keyClick(Qt.Key_Return)
                    } }]
        }
        function test_reviewSheetGivesTheKeysBack(data) {
            const depth = Router.depth
            Router.pushPage(homeUrl)
            tryVerify(() => settled() && Router.depth === depth + 1, 5000)
            const below = view.stackView.currentItem
            tryVerify(() => firstRow(below) !== null, 10000)
            Keys.tabTo(tc, below, firstRow(below))
            const belowRow = firstRow(below)
            Router.pushPage(homeUrl)
            tryVerify(() => settled() && Router.depth === depth + 2, 5000)
            const home = view.stackView.currentItem
            tryVerify(() => firstRow(home) !== null, 10000)
            Keys.tabTo(tc, home, firstRow(home))
            keyClick(Qt.Key_Return)
            tryVerify(() => settled() && view.stackView.currentItem.objectName === "usersByModulePage", 5000)
            const page = view.stackView.currentItem
            tryVerify(() => Probe.find(page, "chipCriar") !== null, 10000)
            mouseClick(Probe.find(page, "chipCriar"))
            const review = () => Probe.find(Probe.find(page, "reviewBar"), o => o.label === "Revisar alterações" && Probe.shown(o))
            tryVerify(() => review() !== null, 3000)
            Keys.tabTo(tc, page, review())
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened, 5000, "the review sheet")
            data.close()
            tryVerify(() => host.modals.length === 0, 5000, "the sheet closes")
            if (data.saves) tryVerify(() => settled() && Router.depth === depth + 1 && UiFeedback.loadingCount === 0, 5000)
            const opener = data.saves ? belowRow : review()
            tryVerify(() => Keys.holds(opener), 1000, "the keys are on " + suite.Window.activeFocusItem)
            // A page that pops gives the keys back without the mark.
            if (data.saves || data.pops) return
            const ring = Probe.find(opener, "focusRing")
            verify(ring !== null && Probe.shown(ring), "with its focus mark")
        }
    }
}
