import QtQuick
import Velmar.Dashboard.Church.Home

// Draws the welcome confetti over its area; play() starts a burst.
Item {
    id: root
    readonly property alias burst: burstState
    function play() { burstState.play() }
    ConfettiBurst { id: burstState; areaWidth: root.width; areaHeight: root.height }

    Repeater {
        model: burstState.particles
        Rectangle {
            required property var modelData
            x: modelData.x - modelData.w / 2
            y: modelData.y - modelData.h / 2
            width: modelData.w
            height: modelData.h
            rotation: modelData.angle
            color: modelData.color
        }
    }
}
