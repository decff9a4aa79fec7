import QtQuick
import QtQuick.Shapes
import Velmar.Theme
import Velmar.Presenter

// The product logo. Held down for 10 seconds it opens the hidden developer page (the kit's
// EasterEggPage unless the owner gives another); releasing cancels, and a logo that leaves the screen takes its timer along.
Item {
    id: root
    property real size: 44
    property Component developerPage
    property bool held: false
    property int holdMs: 10000
    readonly property alias holdRunning: hold.running
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: root.size + 8
        color: Theme.primaryContainer
        // The mark of icons/logo.svg (a disc with the cross cut out), drawn as a shape so
        // it takes the theme's colour on every scene graph back end.
        Shape {
            id: mark
            anchors.fill: parent
            anchors.margins: root.size * 0.2
            antialiasing: true
            // The software back end smooths shapes itself; the others need samples.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.samples: 4
            Accessible.name: "Velmar Logo"
            Accessible.role: Accessible.Graphic
            ShapePath {
                fillColor: Theme.onPrimaryContainer
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"
                strokeWidth: 0
                // The drawing's own 48 × 48 box, fitted to the mark.
                scale: Qt.size(mark.width / 48, mark.height / 48)
                PathSvg { path: "M 2 24 A 22 22 0 1 1 46 24 A 22 22 0 1 1 2 24 Z M 21 9 H 27 V 18 H 36 V 24 H 27 V 39 H 21 V 24 H 12 V 18 H 21 Z" }
            }
        }
    }
    Timer {
        id: hold
        interval: root.holdMs
        onTriggered: {
            const page = root.developerPage
                ? root.developerPage : Qt.createComponent("qrc:/Velmar/Presenter/Pages/EasterEggPage.qml")
            if (page.status === Component.Ready) VModal.openModalPage(page, {}, null)
        }
    }
    TapHandler {
        onPressedChanged: {
            root.held = pressed
            if (pressed) hold.restart()
            else hold.stop()
        }
    }
}
