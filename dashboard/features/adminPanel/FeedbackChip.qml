import QtQuick

// A small chip in one of the panel's named colours (AdminColors): white text on the fixed
// colours, the theme's own on-colour on a theme colour (white on the light theme's primary,
// dark on the dark theme's pale one).
Rectangle {
    id: chip
    objectName: "feedbackChip"
    property alias text: label.text
    property string role
    AdminColors { id: colors }
    color: colors.of(chip.role)
    implicitWidth: label.implicitWidth + 16
    implicitHeight: 24
    radius: 12
    Text { id: label; anchors.centerIn: parent; color: colors.onOf(chip.role); font.pixelSize: 12; font.weight: Font.DemiBold; textFormat: Text.PlainText }
}
