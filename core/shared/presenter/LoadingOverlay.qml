import QtQuick
import Velmar.Presenter
import Qt5Compat.GraphicalEffects
import Velmar.Theme

// The full-window loading overlay: the page blurred behind the turning logo. Input and the
// back action are held while it shows; the turn stops when the overlay is removed.
FocusScope {
    id: root
    property Item blurSource
    readonly property alias spinning: turn.running
    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()

    ShaderEffectSource {
        id: snapshot
        anchors.fill: parent
        sourceItem: root.canBlur ? root.blurSource : null
        live: true
        visible: false
    }
    readonly property bool canBlur: GraphicsInfo.api !== GraphicsInfo.Software && blurSource !== null
    FastBlur {
        anchors.fill: parent
        visible: root.canBlur
        source: snapshot
        radius: 20
    }
    // Without shader effects the page is veiled instead of blurred.
    Rectangle {
        anchors.fill: parent
        visible: !root.canBlur
        color: Qt.alpha(Theme.surface, 0.7)
    }
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: (w) => w.accepted = true }
    Keys.onPressed: (event) => event.accepted = true

    Image {
        id: logo
        anchors.centerIn: parent
        width: 44
        height: 44
        source: "image://picture/Velmar/Presenter/icons/logo.svg"
        sourceSize: Qt.size(88, 88) // qmllint disable type
        transform: Rotation {
            id: spin
            origin.x: 22
            origin.y: 22
            axis { x: 0; y: 1; z: 0 }
        }
        NumberAnimation {
            id: turn
            target: spin
            property: "angle"
            from: 0
            to: 360
            duration: 2000
            loops: Animation.Infinite
            running: true
        }
    }
}
