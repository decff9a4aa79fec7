import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.User
import Velmar.Dashboard.Home

// A failed request reaches the user: the feedback host shows the failure's own text.
Item {
    id: suite
    width: 900
    height: 800

    Component { id: addressList; AddressUserPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: home; HomeDashboardScreen { anchors.fill: parent } }

    VFeedbackHost { id: host; followsWindow: false }

    function openDialogText() {
        const top = host.modals.length ? host.modals[host.modals.length - 1] : null
        return top && top.opened ? top.description : ""
    }
    function toastTexts() { return UiFeedback.toasts.map(t => t.text) }
    function find(item, name) {
        if (!item) return null
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const hit = find(item.children[i], name)
            if (hit) return hit
        }
        return null
    }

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
            tryVerify(() => find(page, "churchGrid") !== null && find(page, "churchesView").visible, 5000)
            const cards = find(page, "churchGrid").children.length
            testSetup.failRequests("GET", "church/v1/dashboard", "Igrejas indisponíveis no momento.")
            page.forceActiveFocus()
            keyClick(Qt.Key_F5)
            tryVerify(() => toastTexts().indexOf("Igrejas indisponíveis no momento.") >= 0, 5000)
            verify(find(page, "churchesView").visible)
            compare(find(page, "churchGrid").children.length, cards)
            compare(find(page, "homeError").visible, false)
        }
    }
}
