import QtQuick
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

    // A square at the start of what it is given: a row or bar that stretches the logo's width
    // (an app bar's title) leaves the mark its own size.
    Rectangle {
        objectName: "logoDisc"
        width: Math.min(root.width, root.height)
        height: width
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        color: Theme.primaryContainer
        // The mark of icons/logo.svg (a disc with the cross cut out, in a 48 × 48 box), drawn
        // with rectangles so it takes the theme's colour and needs no shape module at start.
        Item {
            id: mark
            anchors.fill: parent
            anchors.margins: parent.width * 0.2
            readonly property real unit: width / 48
            Accessible.name: "Velmar Logo"
            Accessible.role: Accessible.Graphic
            Rectangle {
                x: 2 * mark.unit; y: 2 * mark.unit
                width: 44 * mark.unit; height: width
                radius: width / 2
                antialiasing: true
                color: Theme.onPrimaryContainer
            }
            // The cut-out cross: the background's colour over the disc.
            Rectangle {
                x: 21 * mark.unit; y: 9 * mark.unit
                width: 6 * mark.unit; height: 30 * mark.unit
                antialiasing: true
                color: Theme.primaryContainer
            }
            Rectangle {
                x: 12 * mark.unit; y: 18 * mark.unit
                width: 24 * mark.unit; height: 6 * mark.unit
                antialiasing: true
                color: Theme.primaryContainer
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
