import QtQuick
import Velmar.Presenter
import Velmar.Theme

// "Playlists do canal" / "Pregações do canal" and the channel's title, above a channel's list.
Rectangle {
    id: root
    property string heading
    property string channelTitle
    objectName: "channelBanner"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: Theme.surfaceContainerLowest
    border.width: 1
    border.color: Qt.alpha(Theme.onSurface, 0.06)
    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 4
        VText { text: root.heading; color: Theme.onSurfaceVariant }
        VText {
            width: parent.width
            text: root.channelTitle
            font.bold: true
            font.pixelSize: VType.titleLarge
            color: Theme.onSurface
        }
    }
}
