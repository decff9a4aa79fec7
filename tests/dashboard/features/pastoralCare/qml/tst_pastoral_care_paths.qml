import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.PastoralCare
import Velmar.Test
import "../../steps/UserSteps.js" as Steps

// The care list's filters sheet: a reason ticked and "Aplicar" restart the list with it.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listPage; PastoralCareListDashboardPage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "PastoralCarePaths"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            testSetup.serveSampleData()
            Steps.clearSent()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_filterReachesTheList() {
            const page = createTemporaryObject(listPage, suite)
            Steps.lastSent(tc, "pastoral_care/v1/dashboard")
            Steps.tap(tc, page, "filtersButton")
            let reason = null
            tryVerify(() => (reason = Probe.find(host, o => o.objectName.startsWith("reason_") && Probe.shown(o))) !== null, 5000)
            const key = reason.objectName.slice("reason_".length)
            mouseClick(reason)
            Steps.clearSent()
            Steps.tap(tc, host, "applyFilters")
            tryCompare(host.modals, "length", 0)
            const request = Steps.lastSent(tc, "pastoral_care/v1/dashboard")
            compare(request.body.reason, [key])
            compare(request.body.skip, 0)
            verify(Probe.shown(Probe.find(page, "activeFilters")), "the applied filter shows above the list")
        }
    }
}
