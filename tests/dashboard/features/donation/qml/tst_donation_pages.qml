import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Donation
import Velmar.Test

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: shellComponent; DonationsDashboardPage { anchors.fill: parent } }
    Component { id: receivedComponent; DonationsMadeListDashboardPage { anchors.fill: parent } }

    TestCase {
        name: "DonationPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // The sample church can receive: the menu, not a notice.
        function test_readyChurchOpensTheMenu() {
            const page = createTemporaryObject(shellComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "donationShell")), 5000)
            verify(!Probe.find(page, "incompleteNotice"))
            verify(!Probe.find(page, "refusedNotice"))
            tryVerify(() => Probe.shown(Probe.find(page, "donationsListPage")), 5000)
        }

        // A paid donation with a fee: eight rows, the receipt chip, then the payment details.
        function test_detailsSheetRows() {
            const page = createTemporaryObject(receivedComponent, suite)
            const grid = Probe.find(page, "moduleGrid")
            tryVerify(() => Probe.shown(grid), 10000)
            tryVerify(() => grid.children.length > 1, 5000)
            mouseClick(grid.children[0])
            tryVerify(() => host.modals.length === 1, 3000)
            const sheet = host.modals[0].contentItem
            tryVerify(() => Probe.findAll(sheet, "detailRow").length === 8, 3000)
            verify(Probe.shown(Probe.find(sheet, "receiptChip")))
            mouseClick(Probe.find(sheet, "moreInformation"))
            tryVerify(() => Probe.findAll(sheet, "detailRow").length > 8, 3000)
        }
    }
}
