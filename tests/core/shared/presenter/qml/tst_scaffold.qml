import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Test

Item {
    id: suite
    width: 1000
    height: 700

    VFeedbackHost { id: host; followsWindow: false }

    property int picked: -1
    property int built: 0
    property int made: 0

    // `built` counts the destination pages alive, `made` every one made.
    Component { id: counterPage; Item { property int clicks: 0; Component.onCompleted: { suite.built++; suite.made++ } Component.onDestruction: suite.built-- } }

    Component {
        id: frameOf
        VScaffold {
            anchors.fill: parent
            selectedIndex: 0
            selectDestination: (i) => { suite.picked = i; selectedIndex = i }
        }
    }
    Component { id: destination; MenuItemDestination { widget: counterPage } }

    // A page with a floating button over a long list, in the two shapes pages use.
    Component {
        id: scrollBody
        VScrollView {
            Column {
                width: parent.width
                Repeater { model: 30; Rectangle { objectName: "row" + index; required property int index; width: parent.width; height: 50 } }
            }
        }
    }
    Component {
        id: listBody
        ListView {
            model: 30
            delegate: Rectangle { objectName: "row" + index; required property int index; width: ListView.view.width; height: 50 }
        }
    }
    Component { id: fabButton; VButton { label: "Adicionar" } }
    Component {
        id: listPage
        VScaffold {
            id: listFrame
            property Component bodyShape
            anchors.fill: parent
            body: Item { Loader { anchors.fill: parent; sourceComponent: listFrame.bodyShape } }
        }
    }

    function destinations(n) {
        const list = []
        for (let i = 0; i < n; ++i) list.push(destination.createObject(suite, { label: "Item " + i, icon: "" }))
        return list
    }

    TestCase {
        name: "Scaffold"
        when: windowShown

        function init() { suite.picked = -1; suite.built = 0; suite.made = 0; KitState.windowHeight = 800 }

        function make(count, props) {
            const frame = createTemporaryObject(frameOf, suite, props || {})
            frame.destinations = destinations(count)
            wait(50)  // the list arrives entry by entry: let the replaced delegates go
            return frame
        }

        // Scrolled to its end, a list's last row stands clear of the floating button, whether
        // the body is the kit's scroll view or a list view; without the button no room is left.
        function test_listEndClearsTheFloatingButton_data() {
            return [ { tag: "scroll view", shape: scrollBody, fab: true }, { tag: "list view", shape: listBody, fab: true },
                     { tag: "scroll view, no button", shape: scrollBody, fab: false },
                     { tag: "list view, no button", shape: listBody, fab: false } ]
        }
        function test_listEndClearsTheFloatingButton(data) {
            KitState.windowWidth = 400
            const fab = data.fab ? fabButton.createObject(suite) : null
            const frame = createTemporaryObject(listPage, suite, { bodyShape: data.shape, floatingActionButton: fab })
            const list = () => Probe.find(frame, o => o instanceof Flickable && o.contentHeight > 1000)
            tryVerify(() => list() !== null)
            const flick = list()
            flick.contentY = flick.contentHeight + flick.bottomMargin - flick.height + flick.originY
            wait(50)
            const last = Probe.find(flick, "row29")
            verify(last)
            const lastBottom = last.mapToItem(frame, 0, last.height).y
            const listBottom = flick.mapToItem(frame, 0, flick.height).y
            if (data.fab) {
                const fabTop = fab.mapToItem(frame, 0, 0).y
                verify(lastBottom <= fabTop - 16, "the last row ends at " + lastBottom + ", the button starts at " + fabTop)
            } else {
                fuzzyCompare(lastBottom, listBottom, 1)
            }
            if (fab) fab.destroy()
        }

        function test_sideBarFrom580_data() {
            return [ { tag: "580", width: 580, side: true }, { tag: "579.9", width: 579.9, side: false } ]
        }
        function test_sideBarFrom580(data) {
            KitState.windowWidth = data.width
            const frame = make(3)
            compare(findChild(frame, "sideBar").active, data.side)
            compare(findChild(frame, "bottomNav").visible, !data.side)
            compare(findChild(frame, "navEntry0") !== null, !data.side, "the bar's entries are built only when shown")
            const framed = findChild(frame, "framedContent")
            compare(framed.anchors.margins, data.side ? 8 : 0)
        }

        function test_narrowMenus_data() {
            return [
                { tag: "6 destinations: bottom navigation", count: 6, nav: true, chips: false },
                { tag: "7 destinations: chips at the bottom", count: 7, nav: false, chips: true },
            ]
        }
        function test_narrowMenus(data) {
            KitState.windowWidth = 420
            const frame = make(data.count)
            compare(findChild(frame, "bottomNav").visible, data.nav)
            compare(findChild(frame, "bottomChips").visible, data.chips)
            compare(findChild(frame, "navEntry0") !== null, data.nav)
        }

        // The bars of the bottom come and go with the window's size, each built only while shown.
        function test_bottomBarsFollowTheWindow() {
            KitState.windowWidth = 900
            const frame = make(3)
            const built = () => ({ nav: findChild(frame, "navEntry2") !== null, watch: findChild(frame, "watchMenuButton") !== null,
                                   side: findChild(frame, "sideBar").item !== null })
            const sizes = [ { w: 900, h: 700, nav: false, watch: false, side: true },
                            { w: 420, h: 700, nav: true, watch: false, side: false },
                            { w: 400, h: 400, nav: false, watch: true, side: false },
                            { w: 420, h: 700, nav: true, watch: false, side: false },
                            { w: 900, h: 700, nav: false, watch: false, side: true } ]
            for (const size of sizes) {
                KitState.windowWidth = size.w
                KitState.windowHeight = size.h
                const tag = size.w + "x" + size.h
                // A bar that goes is deleted on the next turn of the event loop.
                const expected = JSON.stringify({ nav: size.nav, watch: size.watch, side: size.side })
                tryVerify(() => JSON.stringify(built()) === expected, 1000, tag + ": " + JSON.stringify(built()))
                compare(findChild(frame, "bottomSlot").height, size.nav ? 80 : size.watch ? 58 : 0, tag)
            }
            waitForRendering(frame)
            mouseClick(findChild(frame, "sideItem1"))
            compare(suite.picked, 1, "the side bar built again still picks")
        }

        function test_watchMenu() {
            KitState.windowWidth = 400
            KitState.windowHeight = 400
            const frame = make(3)
            verify(findChild(frame, "watchBar").visible)
            mouseClick(findChild(frame, "watchMenuButton"))
            tryVerify(() => host.modals.length === 1)
            const sheet = host.modals[0]
            tryCompare(sheet, "opened", true)
            const entry = findChild(sheet.contentItem, "watchEntry2")
            verify(entry)
            mouseClick(entry)
            tryVerify(() => host.modals.length === 0)
            compare(suite.picked, 2)
        }

        function test_pagesBuiltLazilyAndKept() {
            KitState.windowWidth = 900
            KitState.windowHeight = 700
            const frame = make(3)
            compare(suite.built, 1)
            const first = findChild(frame, "destinationPage0").item
            first.clicks = 5
            mouseClick(findChild(frame, "sideItem1"))
            compare(suite.picked, 1)
            compare(suite.built, 2)
            mouseClick(findChild(frame, "sideItem0"))
            compare(suite.built, 2)
            compare(findChild(frame, "destinationPage0").item.clicks, 5)
        }

        // A list given to a made scaffold, or given again, builds the shown page once, and
        // keeps it while its entries stay the same ones.
        function test_listAssignedLaterBuildsTheShownPageOnce() {
            KitState.windowWidth = 900
            const frame = make(5)
            compare(suite.made, 1)
            compare(suite.built, 1)
            frame.destinations = Array.from(frame.destinations)
            wait(50)
            compare(suite.made, 1)
            frame.destinations = destinations(2)
            wait(50)
            compare(suite.made, 2)
            compare(suite.built, 1)
        }

        function test_bodyGivenBuildsNoDestination() {
            KitState.windowWidth = 900
            const frame = make(3, { body: Qt.createQmlObject("import QtQuick; Item {}", suite) })
            compare(suite.built, 0)
        }

        function test_selectedChipIgnoresTap() {
            KitState.windowWidth = 420
            const frame = make(8, { selectedIndex: 2 })
            const chips = findChild(frame, "bottomChips")
            mouseClick(findChild(chips, "chip2"))
            compare(suite.picked, -1)
            mouseClick(findChild(chips, "chip0"))
            compare(suite.picked, 0)
        }

        function test_staticBarWithoutSelection() {
            KitState.windowWidth = 420
            const frame = make(3, { selectedIndex: undefined })
            verify(findChild(frame, "bottomNav").visible)
            mouseClick(findChild(frame, "navEntry1"))
            compare(suite.picked, -1)
        }

        function test_pageBottomBarTurnsMenuAndFrameOff() {
            KitState.windowWidth = 900
            const bar = Qt.createQmlObject("import QtQuick; Rectangle { implicitHeight: 60 }", suite)
            const frame = make(4, { bottomBar: bar })
            compare(findChild(frame, "sideBar").active, false)
            compare(findChild(frame, "framedContent").anchors.margins, 0)
            compare(findChild(frame, "bottomSlot").height, 60)
        }
    }
}
