import QtQuick
import Velmar.Theme
import Velmar.Presenter.Pages

// One grey bar with its sweeping glow; its shade is picked once, between 0.5 and 1.
Item {
    id: root
    objectName: "placeholderBar"
    property real barHeight: 20
    property real widthFactor: 1
    property real availableWidth: parent ? parent.width : 0
    property real borderRadius: 16
    property color color: Theme.secondaryContainer
    readonly property real shade: LoadingPlan.randomOpacity()
    width: availableWidth * widthFactor
    height: barHeight

    Rectangle {
        id: body
        anchors.fill: parent
        radius: root.borderRadius
        color: root.color
        opacity: root.shade
        clip: true
    }
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            id: glow
            width: root.width / 3
            height: root.height
            opacity: 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.35) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
    // Starts after the first frame; stops when the bar leaves the screen.
    Timer { interval: 0; running: true; onTriggered: { fadeIn.start(); sweep.start() } }
    NumberAnimation { id: fadeIn; target: glow; property: "opacity"; to: 1; duration: 400 }
    SequentialAnimation {
        id: sweep
        loops: Animation.Infinite
        running: false
        paused: running && !root.visible
        NumberAnimation { target: glow; property: "x"; from: 0; to: root.width - glow.width; duration: 1000; easing.type: Easing.InQuad }
        NumberAnimation { target: glow; property: "x"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
    }
}
