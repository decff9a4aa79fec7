import QtQuick

// A small chip with white text on a coloured background.
Rectangle {
    property alias text: label.text
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 24
    radius: 12
    Text { id: label; anchors.centerIn: parent; color: "white"; font.pixelSize: 12; font.weight: Font.DemiBold; textFormat: Text.PlainText }
}
