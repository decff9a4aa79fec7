import QtQuick
import Velmar.Presenter

// The product logo. Held down for 10 seconds it opens the hidden developer page (given by the
// page that owns it); releasing cancels, and a logo that leaves the screen takes its timer along.
Item {
    id: root
    property real size: 44
    property Component developerPage
    property bool held: false
    property int holdMs: 10000
    readonly property alias holdRunning: hold.running
    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: "qrc:/Velmar/Presenter/icons/logo.svg"
        sourceSize: Qt.size(root.size * 2, root.size * 2)
        fillMode: Image.PreserveAspectFit
    }
    Timer {
        id: hold
        interval: root.holdMs
        onTriggered: if (root.developerPage) VModal.openModalPage(root.developerPage, {}, null)
    }
    TapHandler {
        onPressedChanged: {
            root.held = pressed
            if (pressed) hold.restart()
            else hold.stop()
        }
    }
}
