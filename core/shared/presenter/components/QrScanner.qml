import QtQuick
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme

// Reads QR codes and barcodes with the camera through the code-scanner channel. Where there is no
// camera it says so instead of showing an empty frame.
Rectangle {
    id: scanner
    property alias scanning: state.scanning
    signal detected(string text, string format)

    color: Theme.inverseSurface
    implicitWidth: 320
    implicitHeight: 320

    CodeScannerState {
        id: state
        onDetected: (text, format) => scanner.detected(text, format)
    }
    Component.onCompleted: state.start()
    Component.onDestruction: state.stop()

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.7
        height: width
        color: "transparent"
        radius: 16
        border.width: 3
        border.color: Theme.primary
        visible: state.scanning
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: state.message !== ""
        spacing: 16
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.inverseOnSurface
            text: state.message
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: "Tentar novamente"
            onClicked: state.start()
        }
    }
}
