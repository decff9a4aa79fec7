import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/welcome": the carousel a signed-out user meets first, with its own e-mail entry.
Item {
    id: page

    OnboardingPageController {
        id: ctl
        objectName: "onboardingController"
        windowWidth: page.width
        windowHeight: page.height
        onPageRequested: (index, ms) => pager.animateTo(index, ms)
    }
    Component.onCompleted: Qt.callLater(ctl.start) // qmllint disable type

    // 0 = lowered, 1 = raised; moves linearly, the offset and opacity follow an ease-in-out.
    property real anim: ctl.cardsRaised ? 1 : 0
    Behavior on anim {
        NumberAnimation {
            duration: 500
            easing.type: ctl.settleCurve === "out" ? Easing.OutCubic : Easing.Linear
            onRunningChanged: if (!running) ctl.settled()
        }
    }
    function inOut(x) { return x < 0.5 ? 2 * x * x : 1 - Math.pow(-2 * x + 2, 2) / 2 }
    readonly property real slide: inOut(anim) * ctl.raisedOffset
    readonly property real panelOpacity: Math.max(0, Math.min(1, inOut(anim)
        + Math.abs(ctl.dragOffset) / Math.max(0.0001, -ctl.raisedOffset)))

    Rectangle { anchors.fill: parent; color: Theme.surface }

    // The bottom panel: the welcome text or the e-mail entry, cross-faded.
    Item {
        id: panel
        visible: !ctl.landscape
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: mainButton.top
        anchors.margins: 20
        height: ctl.showEmailEntry ? entry.implicitHeight : welcome.implicitHeight
        opacity: page.panelOpacity
        // Later: the measurement changes flags this height is bound to.
        onHeightChanged: Qt.callLater(ctl.measured, height) // qmllint disable type
        OldBottomContent { id: welcome; width: parent.width; anchors.bottom: parent.bottom; opacity: ctl.showEmailEntry ? 0 : 1; visible: opacity > 0; Behavior on opacity { NumberAnimation { duration: 300 } } }
        NewBottomContent { id: entry; controller: ctl; width: parent.width; anchors.bottom: parent.bottom; opacity: ctl.showEmailEntry ? 1 : 0; visible: opacity > 0; Behavior on opacity { NumberAnimation { duration: 300 } } }
    }

    // The cards, moved up by the slide and the drag (portrait), or at the left (landscape).
    Item {
        id: cardArea
        width: parent.width
        height: ctl.landscape ? parent.height : parent.height - mainButton.height - 32
        y: ctl.landscape ? 0 : (page.slide + ctl.dragOffset) * page.height

        Column {
            anchors.fill: parent
            ListView {
                id: pager
                objectName: "pager"
                width: parent.width
                height: parent.height - indicatorBox.height
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                // The controller decides the page; the view only snaps the user's swipes.
                highlightRangeMode: ListView.NoHighlightRange
                boundsBehavior: Flickable.DragAndOvershootBounds
                interactive: ctl.pagingEnabled
                clip: !ctl.landscape
                cacheBuffer: width * 5  // cards stay alive off screen
                model: ctl.landscape ? [...ctl.cards, null] : ctl.cards
                readonly property real cardWidth: Math.max(1, width * ctl.viewportFraction)
                // To the page's own place: a resize lays the pages out again around the one on
                // screen, so the first no longer starts at 0.
                function animateTo(index, ms) {
                    settle.stop()
                    forceLayout()
                    const item = itemAtIndex(index)
                    const x = item ? item.x : originX + index * cardWidth
                    settle.duration = ms
                    settle.from = contentX
                    settle.to = Math.max(originX, Math.min(x, originX + contentWidth - width))
                    settle.restart()
                }
                NumberAnimation { id: settle; target: pager; property: "contentX"; easing.type: Easing.InOutQuad }
                // A swipe of the user settled: that page is the current one.
                onMovementStarted: settle.stop()
                onMovementEnded: ctl.pageChanged(Math.max(0, indexAt(contentX + cardWidth / 2, height / 2)))
                delegate: Item {
                    id: slot
                    required property var modelData
                    required property int index
                    width: pager.cardWidth
                    height: pager.height
                    // Landscape: a box 0.6 of the window less 88 at the page's leading edge.
                    Item {
                        x: ctl.landscape ? 22 : 0
                        y: ctl.landscape ? 22 : 0
                        width: ctl.landscape ? Math.max(0, 0.6 * page.width - 88) : parent.width
                        height: ctl.landscape ? parent.height - 32 : parent.height
                        OnboardingCard {
                            anchors.fill: parent
                            visible: slot.modelData !== null
                            model: slot.modelData || ({title: "", video: "", color: "transparent"})
                            cardIndex: slot.index
                            controller: ctl
                            videoWanted: slot.index < ctl.videoLoaded.length && ctl.videoLoaded[slot.index]
                        }
                    }
                }
            }
            Item {
                id: indicatorBox
                objectName: "indicatorBox"
                width: ctl.landscape ? 0.6 * page.width - 44 : parent.width
                height: 44
                Indicators {
                    anchors.centerIn: parent
                    visible: ctl.landscape || !ctl.cardsRaised
                    current: ctl.currentIndex
                    progress: ctl.progress
                }
                AuthIcon {
                    anchors.centerIn: parent
                    visible: !ctl.landscape && ctl.cardsRaised && !ctl.showEmailEntry
                    name: "EvaIcons.chevronDown"
                    size: 32
                }
                // Beside the pager a horizontal swipe switches between the welcome text and
                // the e-mail entry (over the pager, the pager's own swipe pages the cards).
                DragHandler {
                    target: null
                    yAxis.enabled: false
                    enabled: ctl.pagingEnabled
                    property real last: 0
                    onActiveChanged: if (active) { last = 0; ctl.horizontalDragStart() }
                    onTranslationChanged: { ctl.horizontalDragUpdate(translation.x - last); last = translation.x }
                }
            }
        }
        TapHandler {
            onPressedChanged: pressed ? ctl.tapDown() : ctl.tapUp()
        }
        DragHandler {
            id: vdrag
            target: null
            xAxis.enabled: false
            property real last: 0
            onActiveChanged: {
                if (active) { last = 0; ctl.verticalDragStart() }
                else ctl.verticalDragEnd(centroid.velocity.y)
            }
            onTranslationChanged: { ctl.verticalDragUpdate(translation.y - last); last = translation.y }
        }
    }

    // Landscape: the frosted panel at the right holds the bottom panel and the button.
    Item {
        id: glass
        objectName: "glassPanel"
        visible: ctl.landscape
        anchors.right: parent.right
        width: parent.width * 0.4
        height: parent.height
        clip: true
        AfterFirstFrame { id: shown }
        // The blur joins once the page is on screen (by address, so its module loads then).
        Loader {
            anchors.fill: parent
            active: glass.visible && shown.passed
            asynchronous: true
            source: "qrc:/Velmar/App/Auth/OnboardingFrost.qml"
            onLoaded: {
                item.sourceItem = cardArea
                item.sourceRect = Qt.binding(() => Qt.rect(page.width - glass.width, 0, glass.width, glass.height))
            }
        }
        Rectangle { anchors.fill: parent; color: Theme.surface; opacity: 0.7 }
        // The panel's own edge: the next card shows through it 44 px in, and without a drawn
        // edge that card reads as the panel and the button as sticking out of it.
        Rectangle { objectName: "glassEdge"; width: 1; height: parent.height; color: Theme.outlineVariant }
        VScrollView {
            anchors.fill: parent
            anchors.margins: 20
            Column {
                width: glass.width - 40
                y: Math.max(0, (glass.height - 40 - height) / 2)
                OldBottomContent { width: parent.width; visible: !ctl.showEmailEntry }
                NewBottomContent { width: parent.width; controller: ctl; visible: ctl.showEmailEntry }
                Item { width: 1; height: 20 }
                Loader { width: parent.width; sourceComponent: buttonComponent }
                Item { width: 1; height: 32 }
            }
        }
    }

    Component {
        id: buttonComponent
        VButton {
            objectName: "mainButton"
            label: "Entrar / Criar conta"
            leadingIcon: "EvaIcons.personOutline"
            onClicked: ctl.mainButton()
        }
    }
    Loader {
        id: mainButton
        visible: !ctl.landscape
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 22; anchors.rightMargin: 22; anchors.bottomMargin: 32
        sourceComponent: buttonComponent
    }
}
