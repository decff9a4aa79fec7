import QtQuick
import QtTest
import Velmar.Dashboard.Headers
import Velmar.Presenter
import Velmar.Test

// A page whose window narrows below the header's width gives the header's room back: the app
// bar moves up to the top instead of leaving an empty band.
Item {
    id: suite
    width: 800
    height: 600

    Component {
        id: pageComponent
        VScaffold {
            anchors.fill: parent
            property alias slot: slot
            appBar: VAppBar { objectName: "bar"; title: "Compartilhar" }
            header: ChurchHeaderSlot { id: slot; active: true }
        }
    }

    TestCase {
        name: "ChurchHeaderSlot"
        when: windowShown

        function test_narrowingGivesTheRoomBack() {
            const page = createTemporaryObject(pageComponent, suite)
            const bar = Probe.find(page, "bar")
            tryVerify(() => page.slot.item !== null && page.slot.item.implicitHeight > 0, 5000)
            tryVerify(() => bar.mapToItem(page, 0, 0).y > 0, 2000, "the header stands above the bar")
            page.slot.active = false
            tryVerify(() => bar.mapToItem(page, 0, 0).y === 0, 2000, "bar at " + bar.mapToItem(page, 0, 0).y)
            page.slot.active = true
            tryVerify(() => bar.mapToItem(page, 0, 0).y > 0, 2000, "the header comes back")
        }
    }
}
