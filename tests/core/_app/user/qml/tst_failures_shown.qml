import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User
import Velmar.Dashboard.Home
import Velmar.Test

// A failed request reaches the user: the feedback host shows the failure's own text.
Item {
    id: suite
    width: 900
    height: 800

    Component { id: addressList; AddressUserPage { anchors.fill: parent } }
    Component { id: home; HomeDashboardScreen { anchors.fill: parent } }

    VFeedbackHost { id: host; followsWindow: false }

    function openDialogText() {
        const top = host.modals.length ? host.modals[host.modals.length - 1] : null
        return top && top.opened ? top.description : ""
    }
    function toastTexts() { return UiFeedback.toasts.map(t => t.text) }

    TestCase {
        name: "FailuresShown"
        when: windowShown

        function cleanup() {
            testSetup.serveSampleData()
            host.closeTop(undefined)
            UiFeedback.removeAll()
        }

        function test_failedListShowsItsDialog() {
            testSetup.failRequests("GET", "address/v1/list-by-user", "Não foi possível carregar seus endereços.")
            createTemporaryObject(addressList, suite)
            tryVerify(() => openDialogText() === "Não foi possível carregar seus endereços.", 5000)
            compare(host.modals[host.modals.length - 1].title, "Ocorreu um erro")
        }

        // A refresh that fails keeps the cards and says why in a toast.
        function test_failedRefreshKeepsTheChurchesAndShowsAToast() {
            const page = createTemporaryObject(home, suite)
            tryVerify(() => Probe.find(page, "churchGrid") !== null && Probe.find(page, "churchesView").visible, 5000)
            const cards = Probe.find(page, "churchGrid").children.length
            testSetup.failRequests("GET", "church/v1/dashboard", "Igrejas indisponíveis no momento.")
            page.forceActiveFocus()
            keyClick(Qt.Key_F5)
            tryVerify(() => toastTexts().indexOf("Igrejas indisponíveis no momento.") >= 0, 5000)
            verify(Probe.find(page, "churchesView").visible)
            compare(Probe.find(page, "churchGrid").children.length, cards)
            compare(Probe.find(page, "homeError").visible, false)
        }
    }
}
