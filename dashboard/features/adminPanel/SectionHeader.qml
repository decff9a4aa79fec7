import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// A section's header: an icon in a tinted square and the bold title, both in the accent colour.
RowLayout {
    id: header
    property string title
    property string icon
    property color accent: Theme.primary
    spacing: 12
    Rectangle {
        implicitWidth: 40; implicitHeight: 40; radius: 10
        color: Qt.alpha(header.accent, 0.15)
        VIcon { anchors.centerIn: parent; name: header.icon; size: 22; color: header.accent }
    }
    Text { Layout.fillWidth: true; text: header.title; font.bold: true; font.pixelSize: 20; color: header.accent; wrapMode: Text.Wrap }
}
