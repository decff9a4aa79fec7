import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Canteen
import Velmar.Test

// The canteen list's pinned bar: expanded at the top, collapsed once scrolled, the title moving in.
Item {
    id: suite
    width: 420
    height: 360

    Component { id: listComponent; CanteenHomePage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }

    TestCase {
        name: "CanteenBar"
        when: windowShown

        function test_barCollapsesAsTheListScrolls() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.texts(page).indexOf("Cantina da Família") >= 0, 10000)
            const bar = Probe.find(page, "collapsingBar")
            const title = Probe.find(page, "collapsingTitle")
            compare(bar.height, 120)
            compare(title.x, 42)
            const scroll = Probe.find(page, "moduleListScroll")
            tryVerify(() => scroll.contentHeight > scroll.height + 64)
            scroll.contentY = scroll.contentY + 200
            tryCompare(bar, "height", 56)
            compare(title.x, 90)
            verify(Probe.texts(page).indexOf("Aceitando Pedidos") >= 0)
            verify(Probe.texts(page).indexOf("Não Aceitando Pedidos") >= 0)
        }
    }
}
