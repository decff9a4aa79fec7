import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The frame of every page: app bar, body, floating button, header, leading panel and the
// navigation menu chosen by window size (side bar, chip bar, bottom navigation, watch menu).
// Without a body it shows the selected destination's page; pages are built when first shown
// and keep their state. A scope: the page taking the keys hands them to what in it asked for
// them (a game's board), not to the frame.
FocusScope {
    id: root
    property Item appBar
    property Item body
    property Item floatingActionButton
    property Item header
    property Item leadingPanel
    property Item bottomBar
    property var backgroundColor
    property bool extendBody: false
    property bool extendBodyBehindAppBar: false
    property var borderRadius               // undefined: none
    property string border: "automatic"     // automatic, hidden, show
    property string menuType: "dynamic"     // sideBar, topBar, bottomBar, dynamic, dynamicTopBar, dynamicBottomBar
    property string menuSide: "show"
    property list<MenuItemDestination> destinations
    property var selectedIndex              // undefined: none
    property var selectDestination          // function(index): the page stores the index
    property real windowWidth: KitState.windowWidth
    property real windowHeight: KitState.windowHeight

    readonly property bool selectable: selectedIndex !== undefined && selectedIndex !== null
                                       && typeof selectDestination === "function"
    readonly property var plan: KitRules.scaffoldPlan({
        menuType: menuType, border: border, bottomBarGiven: bottomBar !== null,
        destinationCount: destinations.length, selectable: selectable,
        width: windowWidth, height: windowHeight,
        borderRadius: borderRadius === undefined ? null : borderRadius })
    readonly property int shownIndex: selectedIndex === undefined || selectedIndex === null ? 0 : selectedIndex
    // What the body's pages are built from: the destinations as they stand once an assignment is
    // over. A list assigned to a made scaffold announces each entry as it is added; followed
    // directly, the shown page would be built again for every one of them.
    property var pageSources: []
    function settlePages() {
        const next = []
        for (let i = 0; i < destinations.length; ++i) next.push(destinations[i])
        if (next.length === pageSources.length && next.every((d, i) => d === pageSources[i])) return
        pageSources = next
    }
    onDestinationsChanged: pagesSettle.restart()
    Component.onCompleted: settlePages()
    // A timer, not Qt.callLater: it goes with the scaffold.
    Timer { id: pagesSettle; interval: 0; onTriggered: root.settlePages() }

    readonly property color windowColor: Qt.tint(Theme.surface, Qt.alpha(Theme.secondaryContainer, 0.3))

    function pick(index) { if (typeof selectDestination === "function") selectDestination(index) } // qmllint disable type
    // The menus load by address when the plan shows them, so a page without them neither
    // compiles nor builds them.
    function bindMenu(menu, chips) {
        menu.destinations = Qt.binding(() => root.destinations)
        menu.selectedIndex = Qt.binding(() => root.selectedIndex)
        menu.selectDestination = Qt.binding(() => root.selectDestination)
        if (chips) menu.border = Qt.binding(() => root.border)
    }
    function place(item, slot) {
        if (!item) return
        item.parent = slot
        item.x = 0
        item.width = Qt.binding(() => slot.width)
    }

    // Room at the end of the body's scrolling lists, so their last row scrolls clear of the
    // floating button: its height, the margin under it and as much again above it.
    readonly property real floatingButtonRoom: floatingActionButton && floatingActionButton.visible
                                               ? fabSlot.height + 2 * fabSlot.anchors.margins : 0
    // The vertical lists of the body (not those nested in another list) take that room.
    // Testing a file's own type (VScrollView) asks the engine's type loader, which waits while
    // its thread compiles the next page: only focus scopes, what VScrollView is, are asked.
    function giveRoom(item) {
        if (!item) return
        if (item instanceof FocusScope && item instanceof VScrollView) {
            if (item.vertical) item.bottomInset = Qt.binding(() => root.floatingButtonRoom)
            return
        }
        if (item instanceof ListView || item instanceof GridView) {
            const vertical = item instanceof ListView ? item.orientation === ListView.Vertical
                                                      : item.flow === GridView.FlowLeftToRight
            if (vertical) item.bottomMargin = Qt.binding(() => root.floatingButtonRoom)
            return
        }
        if (item instanceof Flickable) return
        const children = item.children
        for (let i = 0; i < children.length; ++i) root.giveRoom(children[i])
    }

    onAppBarChanged: place(appBar, appBarSlot)
    onHeaderChanged: place(header, headerSlot)
    onBottomBarChanged: place(bottomBar, bottomSlot)
    onBodyChanged: if (body) { place(body, bodySlot); body.height = Qt.binding(() => bodySlot.height); giveRoom(body) }
    onFloatingActionButtonChanged: giveRoom(body)

    implicitWidth: 400
    implicitHeight: 600

    Rectangle { anchors.fill: parent; color: root.windowColor }

    Item {
        id: leadingSlot
        width: root.leadingPanel ? root.leadingPanel.implicitWidth : 0
        height: parent.height
        Component.onCompleted: if (root.leadingPanel) { root.leadingPanel.parent = leadingSlot; root.leadingPanel.height = Qt.binding(() => leadingSlot.height) }
    }

    Column {
        id: column
        anchors.left: leadingSlot.right
        anchors.right: parent.right
        height: parent.height

        Item {
            id: headerSlot
            width: parent.width
            height: root.header ? root.header.implicitHeight : 0
            Component.onCompleted: root.place(root.header, headerSlot)
        }
        Loader {
            id: topChips
            objectName: "topChips"
            width: parent.width
            visible: root.plan.chips === "top"
            height: visible ? implicitHeight : 0
            active: visible
            source: "qrc:/Velmar/Presenter/MenuTopBarWidget.qml"
            onLoaded: root.bindMenu(item, true)
        }
        Item {
            width: parent.width
            height: parent.height - headerSlot.height - topChips.height

            Loader {
                id: sideBar
                objectName: "sideBar"
                active: root.plan.sideBar
                height: parent.height
                width: item ? item.implicitWidth : 0 // qmllint disable type
                source: "qrc:/Velmar/Presenter/MenuSideWebWidget.qml"
                onLoaded: {
                    root.bindMenu(item, false)
                    item.framed = Qt.binding(() => root.plan.frame)
                }
            }

            Item {
                id: frame
                clip: true
                objectName: "frame"
                anchors.left: sideBar.right
                anchors.right: parent.right
                height: parent.height
                readonly property real radius: root.plan.radius


                Item {
                    id: framed
                    objectName: "framedContent"
                    anchors.fill: parent
                    anchors.margins: root.plan.inset

                    Rectangle {
                        id: page
                        anchors.fill: parent
                        color: root.backgroundColor !== undefined ? root.backgroundColor : Theme.surface

                        Item {
                            id: appBarSlot
                            width: parent.width
                            height: root.appBar ? root.appBar.implicitHeight : 0
                            z: 2
                            Component.onCompleted: root.place(root.appBar, appBarSlot)
                        }
                        Item {
                            id: bodySlot
                            objectName: "bodySlot"
                            width: parent.width
                            y: root.extendBodyBehindAppBar ? 0 : appBarSlot.height
                            height: parent.height - y - (root.extendBody ? 0 : bottomSlot.height)
                            Component.onCompleted: if (root.body) { root.place(root.body, bodySlot); root.body.height = Qt.binding(() => bodySlot.height); root.giveRoom(root.body) }

                            // A page with its own body has no destination pages to build.
                            Loader {
                                anchors.fill: parent
                                active: !root.body
                                sourceComponent: Repeater {
                                    model: root.pageSources.length // qmllint disable unqualified
                                    delegate: Loader {
                                        required property int index
                                        property bool visited: false
                                        readonly property bool current: index === root.shownIndex // qmllint disable unqualified
                                        objectName: "destinationPage" + index
                                        anchors.fill: parent
                                        visible: current
                                        active: false
                                        onCurrentChanged: if (current) visited = true
                                        // Bound only once complete: a page is built when first shown.
                                        Component.onCompleted: {
                                            visited = current
                                            active = Qt.binding(() => visited || current)
                                        }
                                        sourceComponent: root.pageSources[index].widget // qmllint disable unqualified
                                    }
                                }
                            }
                        }
                        Item {
                            id: fabSlot
                            anchors.right: parent.right
                            anchors.bottom: bottomSlot.top
                            anchors.margins: 16
                            width: root.floatingActionButton ? root.floatingActionButton.implicitWidth : 0
                            height: root.floatingActionButton ? root.floatingActionButton.implicitHeight : 0
                            z: 3
                            Component.onCompleted: if (root.floatingActionButton) root.floatingActionButton.parent = fabSlot
                        }
                        Item {
                            id: bottomSlot
                            objectName: "bottomSlot"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            z: 2
                            height: root.bottomBar ? root.bottomBar.implicitHeight
                                  : root.plan.chips === "bottom" ? bottomChips.implicitHeight
                                  : root.plan.bottomNav === "static" || root.plan.bottomNav === "standard" ? 80
                                  : root.plan.bottomNav === "watch" ? 58 : 0
                            Component.onCompleted: root.place(root.bottomBar, bottomSlot)

                            // Each menu of the bottom loads only while the plan shows it.
                            Loader {
                                id: bottomChips
                                objectName: "bottomChips"
                                visible: root.plan.chips === "bottom"
                                active: visible
                                anchors.fill: parent
                                source: "qrc:/Velmar/Presenter/MenuTopBarWidget.qml"
                                onLoaded: root.bindMenu(item, true)
                            }
                            Loader {
                                objectName: "bottomNav"
                                visible: root.plan.bottomNav === "static" || root.plan.bottomNav === "standard"
                                active: visible
                                anchors.fill: parent
                                sourceComponent: navBarComponent
                            }
                            Loader {
                                objectName: "watchBar"
                                visible: root.plan.bottomNav === "watch"
                                active: visible
                                anchors.fill: parent
                                sourceComponent: watchBarComponent
                            }
                        }
                    }
                }
                // Rounds the content's corners: a band of the window colour whose inner edge is
                // the framed rectangle (works on every scene-graph backend).
                Rectangle {
                    objectName: "frameCorners"
                    visible: frame.radius > 0
                    anchors.fill: framed
                    anchors.margins: -8
                    radius: frame.radius + 8
                    color: "transparent"
                    border.width: 8
                    border.color: root.windowColor
                    z: 10
                }
            }
        }
    }

    Component {
        id: navBarComponent
        Rectangle {
            id: navBar
            color: Theme.surfaceContainer
            readonly property bool live: root.plan.bottomNav === "standard"
            Row {
                anchors.fill: parent
                Repeater {
                    model: root.destinations.length
                    delegate: Item {
                        id: entry
                        required property int index
                        readonly property MenuItemDestination destination: root.destinations[index] // qmllint disable unqualified
                        readonly property bool selected: navBar.live && root.selectedIndex === index // qmllint disable unqualified
                        objectName: "navEntry" + index
                        width: navBar.width / Math.max(1, root.destinations.length) // qmllint disable unqualified
                        height: navBar.height // qmllint disable unqualified
                        Rectangle {
                            id: pill
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            width: 64
                            height: 32
                            radius: 16
                            color: entry.selected ? Theme.secondaryContainer : "transparent"
                            VIcon {
                                anchors.centerIn: parent
                                name: entry.selected && entry.destination.selectedIcon !== "" ? entry.destination.selectedIcon : entry.destination.icon
                                size: 24
                                color: entry.selected ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
                            }
                        }
                        Text {
                            anchors.top: pill.bottom
                            anchors.topMargin: 4
                            width: parent.width - 4
                            x: 2
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: entry.destination.label
                            color: entry.selected ? Theme.onSurface : Theme.onSurfaceVariant
                            font.pixelSize: VType.px(12)
                            font.bold: entry.selected
                            // Five entries in a narrow window: a long label shrinks before it is cut.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: VType.px(10)
                        }
                        TapTarget {
                            enabled: navBar.live // qmllint disable unqualified
                            onActivated: root.pick(entry.index) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
    Component {
        id: watchBarComponent
        Rectangle {
            color: Theme.surfaceContainer
            Rectangle {
                objectName: "watchMenuButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 48
                height: 48
                color: watchTap.pressed ? Qt.alpha(Theme.onSurface, 0.1) : "transparent"
                VIcon {
                    anchors.centerIn: parent
                    name: "menu"
                    size: 24
                    color: Theme.onSurface
                }
                TapTarget { id: watchTap; radius: 27; onActivated: root.openWatchMenu() } // qmllint disable unqualified
            }
        }
    }

    function openWatchMenu() {
        const menu = Qt.createComponent("VMenuWatch.qml")
        VModal.openModalPage(menu, { entries: root.destinations, selectDestination: root.selectDestination }, null)
    }
}
