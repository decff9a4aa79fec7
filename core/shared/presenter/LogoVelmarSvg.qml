import QtQuick
import Qt5Compat.GraphicalEffects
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
        Image {
            id: mark
            anchors.fill: parent
            anchors.margins: root.size * 0.2
            source: "qrc:/Velmar/Presenter/icons/logo.svg"
            sourceSize: Qt.size(root.size * 2, root.size * 2)
            fillMode: Image.PreserveAspectFit
            visible: false
        }
        ColorOverlay {
            anchors.fill: mark
            source: mark
            color: Theme.onPrimaryContainer
            Accessible.name: "Velmar Logo"
            Accessible.role: Accessible.Graphic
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
