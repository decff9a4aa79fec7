import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// The card over an editing page or a review sheet: an icon, a small caption and a bold title.
Rectangle {
    id: card
    property string icon
    property string caption
    property string title
    implicitHeight: row.implicitHeight + 32
    radius: 12
    color: Theme.surfaceContainerLow
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: 12
            color: Theme.secondaryContainer
            VIcon { anchors.centerIn: parent; name: card.icon; size: 24; color: Theme.onSecondaryContainer }
        }
        Column {
            Layout.fillWidth: true
            Text { width: parent.width; text: card.caption; font.pixelSize: 12; color: Theme.onSurfaceVariant; textFormat: Text.PlainText }
            Text { width: parent.width; text: card.title; font.bold: true; font.pixelSize: 16; color: Theme.onSurface; wrapMode: Text.Wrap; textFormat: Text.PlainText }
        }
    }
}
