import QtQuick
import Qt5Compat.GraphicalEffects
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/welcome": the carousel a signed-out user meets first, with its own e-mail entry.
Item {
    id: page
    required property var params
    required property var record
    required property var query

    OnboardingPageController {
        id: state
        windowWidth: page.width
        windowHeight: page.height
        onPageRequested: (index, ms) => pager.animateTo(index, ms)
    }
    Component.onCompleted: Qt.callLater(state.start)

    // 0 = lowered, 1 = raised; moves linearly, the offset and opacity follow an ease-in-out.
    property real anim: state.cardsRaised ? 1 : 0
    Behavior on anim {
        NumberAnimation {
            duration: 500
            easing.type: state.settleCurve === "out" ? Easing.OutCubic : Easing.Linear
            onRunningChanged: if (!running) state.settled()
        }
    }
    function inOut(x) { return x < 0.5 ? 2 * x * x : 1 - Math.pow(-2 * x + 2, 2) / 2 }
    readonly property real slide: inOut(anim) * state.raisedOffset
    readonly property real panelOpacity: Math.max(0, Math.min(1, inOut(anim)
        + Math.abs(state.dragOffset) / Math.max(0.0001, -state.raisedOffset)))

    Rectangle { anchors.fill: parent; color: Theme.surface }

    // The bottom panel: the welcome text or the e-mail entry, cross-faded.
    Item {
        id: panel
        visible: !state.landscape
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: mainButton.top
        anchors.margins: 20
        height: state.showEmailEntry ? entry.implicitHeight : welcome.implicitHeight
        opacity: page.panelOpacity
        onHeightChanged: state.measured(height)
        OldBottomContent { id: welcome; width: parent.width; anchors.bottom: parent.bottom; opacity: state.showEmailEntry ? 0 : 1; visible: opacity > 0; Behavior on opacity { NumberAnimation { duration: 300 } } }
        NewBottomContent { id: entry; controller: state; width: parent.width; anchors.bottom: parent.bottom; opacity: state.showEmailEntry ? 1 : 0; visible: opacity > 0; Behavior on opacity { NumberAnimation { duration: 300 } } }
    }

    // The cards, moved up by the slide and the drag (portrait), or at the left (landscape).
    Item {
        id: cardArea
        width: parent.width
        height: state.landscape ? parent.height : parent.height - mainButton.height - 32
        y: state.landscape ? 0 : (page.slide + state.dragOffset) * page.height

        Column {
            anchors.fill: parent
            ListView {
                id: pager
                width: parent.width
                height: parent.height - indicatorBox.height
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: state.landscape ? ListView.NoHighlightRange : ListView.StrictlyEnforceRange
                boundsBehavior: Flickable.DragOverBounds
                interactive: state.pagingEnabled
                clip: true
                cacheBuffer: width * 5  // cards stay alive off screen
                model: state.landscape ? state.cards.concat([null]) : state.cards
                readonly property real cardWidth: state.landscape ? 0.6 * page.width - 88 + 32 : width * state.viewportFraction
                function animateTo(index, ms) {
                    settle.duration = ms
                    settle.from = contentX
                    settle.to = index * cardWidth
                    settle.restart()
                }
                NumberAnimation { id: settle; target: pager; property: "contentX"; easing.type: Easing.InOutQuad }
                onMovementEnded: state.pageChanged(Math.round(contentX / cardWidth))
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: pager.cardWidth
                    height: pager.height
                    OnboardingCard {
                        anchors.fill: parent
                        visible: parent.modelData !== null
                        model: parent.modelData || ({title: "", video: "", color: "transparent"})
                        cardIndex: parent.index
                        controller: state
                        videoWanted: parent.index < state.videoLoaded.length && state.videoLoaded[parent.index]
                    }
                }
            }
            Item {
                id: indicatorBox
                width: state.landscape ? 0.6 * page.width - 44 : parent.width
                height: 44
                Indicators {
                    anchors.centerIn: parent
                    visible: state.landscape || !state.cardsRaised
                    current: state.currentIndex
                    progress: state.progress
                }
                AuthIcon {
                    anchors.centerIn: parent
                    visible: !state.landscape && state.cardsRaised && !state.showEmailEntry
                    name: "Icons.keyboard_arrow_down"
                    size: 32
                }
            }
        }
        TapHandler {
            onPressedChanged: pressed ? state.tapDown() : state.tapUp()
        }
        DragHandler {
            id: vdrag
            target: null
            xAxis.enabled: false
            property real last: 0
            onActiveChanged: {
                if (active) { last = 0; state.verticalDragStart() }
                else state.verticalDragEnd(centroid.velocity.y)
            }
            onTranslationChanged: { state.verticalDragUpdate(translation.y - last); last = translation.y }
        }
    }

    // Landscape: the frosted panel at the right holds the bottom panel and the button.
    Item {
        id: glass
        visible: state.landscape
        anchors.right: parent.right
        width: parent.width * 0.4
        height: parent.height
        clip: true
        ShaderEffectSource { id: behind; anchors.fill: parent; sourceItem: cardArea; sourceRect: Qt.rect(page.width - glass.width, 0, glass.width, glass.height); visible: false }
        FastBlur { anchors.fill: parent; source: behind; radius: 64 }
        Rectangle { anchors.fill: parent; color: Theme.surface; opacity: 0.7 }
        VScrollView {
            anchors.fill: parent
            anchors.margins: 20
            Column {
                width: glass.width - 40
                y: Math.max(0, (glass.height - 40 - height) / 2)
                OldBottomContent { width: parent.width; visible: !state.showEmailEntry }
                NewBottomContent { width: parent.width; controller: state; visible: state.showEmailEntry }
                Item { width: 1; height: 20 }
                Loader { width: parent.width; sourceComponent: buttonComponent }
                Item { width: 1; height: 32 }
            }
        }
    }

    Component {
        id: buttonComponent
        VButton {
            label: "Entrar / Criar conta"
            leadingIcon: "Icons.person"
            onClicked: state.mainButton()
        }
    }
    Loader {
        id: mainButton
        visible: !state.landscape
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.leftMargin: 22; anchors.rightMargin: 22; anchors.bottomMargin: 32
        sourceComponent: buttonComponent
    }
}
