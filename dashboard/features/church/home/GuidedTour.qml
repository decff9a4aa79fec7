import QtQuick
import QtQuick.Templates as T
import Velmar.Theme
import Velmar.Presenter

// Highlights the page's elements one after another with a text each; a tap, Enter or Space
// goes on and Escape ends it. Steps whose element is not on screen are passed over.
T.Popup {
    id: tour
    // {name: Item} of the elements the steps name.
    property var targets: ({})
    property var steps: []
    property int index: -1
    property rect hole: Qt.rect(0, 0, 0, 0)
    readonly property var step: index >= 0 && index < steps.length ? steps[index] : null

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    closePolicy: T.Popup.CloseOnEscape
    // Holds the keyboard while open: Tab would otherwise walk the page under the veil.
    focus: true
    onClosed: index = -1
    padding: 0
    background: Item { PressBarrier {} }

    function shows(item) { return item && item.visible && item.width > 0 && item.height > 0 }
    function begin(list) {
        steps = list
        index = -1
        advance()
    }
    function advance() {
        let next = index + 1
        while (next < steps.length && !shows(targets[steps[next].target])) ++next
        if (next >= steps.length) { index = -1; close(); return }
        index = next
        place()
        if (!opened) open()
    }
    // The hole around the step's element, 6 wider on each side.
    function place() {
        const item = step ? targets[step.target] : null
        if (!item) return
        const p = item.mapToItem(null, 0, 0)
        if (p.x - 6 !== hole.x || p.y - 6 !== hole.y || item.width + 12 !== hole.width || item.height + 12 !== hole.height)
            hole = Qt.rect(p.x - 6, p.y - 6, item.width + 12, item.height + 12)
    }
    // The element may still be moving when its step begins (the page slides in as the tour
    // starts), and the window may be resized: the hole follows it on every frame.
    Connections {
        target: tour.visible && tour.parent ? tour.parent.Window.window : null
        function onAfterAnimating() { tour.place() }
    }

    // Loaded, so that the ids inside do not force the popup's deferred content item to be built early.
    contentItem: Loader {
        sourceComponent: veilComponent
        focus: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                tour.advance()
                event.accepted = true
            } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                event.accepted = true
            }
        }
    }
    Component {
        id: veilComponent
        Item {
            readonly property color veil: Qt.alpha("black", 0.6)
            Rectangle { x: 0; y: 0; width: parent.width; height: Math.max(0, tour.hole.y); color: parent.veil }
            Rectangle { x: 0; y: tour.hole.y + tour.hole.height; width: parent.width; height: Math.max(0, parent.height - y); color: parent.veil }
            Rectangle { x: 0; y: tour.hole.y; width: Math.max(0, tour.hole.x); height: tour.hole.height; color: parent.veil }
            Rectangle { x: tour.hole.x + tour.hole.width; y: tour.hole.y; width: Math.max(0, parent.width - x); height: tour.hole.height; color: parent.veil }
            Rectangle {
                objectName: "tourHighlight"
                x: tour.hole.x
                y: tour.hole.y
                width: tour.hole.width
                height: tour.hole.height
                radius: tour.step ? Math.min(tour.step.radius, height / 2) : 0
                color: "transparent"
                border.width: 2
                border.color: "white"
            }
            Rectangle {
                id: bubble
                objectName: "tourBubble"
                readonly property bool below: tour.hole.y + tour.hole.height + height + 16 < parent.height
                width: Math.min(360, parent.width - 32)
                height: bubbleText.implicitHeight + 56
                x: Math.max(16, Math.min(parent.width - width - 16, tour.hole.x + tour.hole.width / 2 - width / 2))
                y: below ? tour.hole.y + tour.hole.height + 12 : tour.hole.y - height - 12
                radius: 12
                color: Theme.surfaceContainerHighest
                VText {
                    id: bubbleText
                    x: 16
                    y: 14
                    width: parent.width - 32
                    text: tour.step ? tour.step.text : ""
                    color: Theme.onSurface
                    font.pixelSize: VType.bodyLarge
                }
                VText {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10
                    text: "Toque para continuar"
                    color: Theme.primary
                    font.pixelSize: VType.bodySmall
                    font.bold: true
                }
            }
            TapHandler { onTapped: tour.advance() }
        }
    }
}
