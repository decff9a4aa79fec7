import QtQuick
import Velmar.Theme

// The strip every finance page shows while it loads: 16 high while `running`, 0 otherwise, a
// primary gradient that turns a full circle every 2 s.
Item {
    id: strip
    property bool running: false
    implicitHeight: running ? 16 : 0
    height: implicitHeight
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        radius: 20
        clip: true
        Rectangle {
            id: spinner
            anchors.centerIn: parent
            width: Math.max(parent.width, parent.height) * 1.5
            height: width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.primary }
                GradientStop { position: 0.5; color: Theme.primaryContainer }
                GradientStop { position: 1.0; color: Theme.primary }
            }
            RotationAnimation on rotation {
                running: strip.running && strip.visible
                from: 0; to: 360; duration: 2000
                loops: Animation.Infinite
            }
        }
    }
}
