import QtQuick
import Velmar.Presenter
import QtQuick.Templates as T

// The kit's single-child scroll view: a permanent scrollbar on wide windows, and the arrow,
// page, Home and End keys scroll with animated steps. physics "never" freezes user scrolling.
FocusScope {
    id: root
    default property alias content: holder.data
    property int axis: Qt.Vertical
    property real padding: 0
    property string physics: ""       // "", "never", "clamping", "bouncing"
    // Empty room after the content of a vertical view, so its end can scroll clear of what
    // floats over the view's bottom (the scaffold's floating button sets it).
    property real bottomInset: 0
    readonly property bool vertical: axis === Qt.Vertical
    readonly property bool scrollbar: KitRules.showsScrollbar(KitState.windowWidth, vertical, physics !== "never")
    readonly property alias flickable: flick
    readonly property real windowHeight: KitState.windowHeight > 0 ? KitState.windowHeight : (Window.height > 0 ? Window.height : height)
    property alias contentY: flick.contentY
    property alias contentX: flick.contentX

    // A vertical view's preferred width is its content's preferred width: the children are sized
    // from the view, so their actual width would feed the view's width back into itself.
    readonly property real contentImplicitWidth: {
        let widest = 0
        const children = holder.children
        for (let i = 0; i < children.length; ++i) widest = Math.max(widest, children[i].implicitWidth)
        return widest
    }
    implicitWidth: vertical ? contentImplicitWidth + 2 * padding + (scrollbar ? 15 : 0) : 200
    implicitHeight: vertical ? 200 : holder.childrenRect.height + 2 * padding
    focus: true
    // Not a stop of its own for Tab: it draws no mark and takes no typing, so a Tab that landed
    // here would seem lost. Tab goes from it into its content; keys its content leaves alone
    // (arrows, pages) come up to it and scroll.
    activeFocusOnTab: false
    // Takes the keys for scrolling, unless a field is being typed into: a view that appears later
    // (a loading skeleton, a card of results) must not take them from it.
    Component.onCompleted: {
        const current = Window.activeFocusItem
        const typing = current !== null && current.visible && (current instanceof TextInput || current instanceof TextEdit)
        if (!typing) forceActiveFocus()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.rightMargin: root.scrollbar ? 3 : 0
        clip: true
        flickableDirection: root.vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        interactive: root.physics !== "never"
        boundsBehavior: root.physics === "clamping" || (root.physics === "" && root.scrollbar)
                        ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
        contentWidth: root.vertical ? width - (root.scrollbar ? 12 : 0) : holder.childrenRect.width + 2 * root.padding
        contentHeight: root.vertical ? holder.childrenRect.height + 2 * root.padding + root.bottomInset : height
        pressDelay: 0

        Item {
            id: holder
            x: root.padding
            y: root.padding
            width: root.vertical ? flick.contentWidth - 2 * root.padding : childrenRect.width
            height: root.vertical ? childrenRect.height : flick.height - 2 * root.padding
        }
    }

    // Always shown on wide windows once there is something to scroll. Made the first time it
    // shows, and then kept (hidden while the content fits), so a list that grows and shrinks
    // does not make it again.
    readonly property bool barShown: scrollbar && vertical && flick.height > 0 && flick.contentHeight > flick.height + 1
    onBarShownChanged: if (barShown) barLoader.active = true
    Loader {
        id: barLoader
        anchors.top: flick.top
        anchors.bottom: flick.bottom
        anchors.right: flick.right
        anchors.rightMargin: -3
        width: 12
        visible: root.barShown
        active: root.barShown
        sourceComponent: VScrollBar {
            id: bar
            enabled: visible
            policy: T.ScrollBar.AlwaysOn
            Component.onCompleted: flick.T.ScrollBar.vertical = bar
        }
    }

    NumberAnimation {
        id: scrollAnimation
        target: flick
        property: root.vertical ? "contentY" : "contentX"
        easing.type: Easing.InOutQuad
    }

    // Brings a descendant into view (with a little room above it), e.g. a form's first error.
    function ensureVisible(item) {
        if (!item || !vertical) return
        const top = item.mapToItem(holder, 0, 0).y + padding
        const extent = Math.max(0, flick.contentHeight - flick.height)
        const room = 24
        let target = flick.contentY
        if (top - room < flick.contentY) target = top - room
        else if (top + item.height + room > flick.contentY + flick.height) target = top + item.height + room - flick.height
        scrollAnimation.stop()
        flick.contentY = Math.max(0, Math.min(extent, target))
    }

    // Keyboard steps; targets past the ends stop at the edge.
    function scrollBy(step, down) {
        const offset = vertical ? flick.contentY : flick.contentX
        const extent = vertical ? Math.max(0, flick.contentHeight - flick.height) : Math.max(0, flick.contentWidth - flick.width)
        const move = KitRules.scrollMove(step, down, offset, windowHeight, extent)
        scrollAnimation.stop()
        scrollAnimation.from = offset
        scrollAnimation.to = Math.max(0, Math.min(extent, move.target)) // qmllint disable type
        scrollAnimation.duration = move.duration
        scrollAnimation.start()
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Down: scrollBy("line", true); break
        case Qt.Key_Up: scrollBy("line", false); break
        case Qt.Key_PageDown: scrollBy("page", true); break
        case Qt.Key_PageUp: scrollBy("page", false); break
        case Qt.Key_Home: scrollBy("home", false); break
        case Qt.Key_End: scrollBy("end", true); break
        case Qt.Key_Tab: {
            const next = root.nextItemInFocusChain(true)
            if (next && next !== root) next.forceActiveFocus(Qt.TabFocusReason)
            break
        }
        default: return
        }
        event.accepted = true
    }
}
