import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A titled card of the gallery.
Rectangle {
    id: root
    property string title
    default property alias content: body.data
    radius: 16
    color: Theme.surfaceContainerLow
    border.color: Qt.alpha(Theme.outline, 0.25)
    implicitHeight: body.childrenRect.height + heading.implicitHeight + 40

    VText {
        id: heading
        x: 16; y: 12
        width: parent.width - 32
        text: root.title
        color: Theme.primary
        font.pixelSize: VType.titleMedium
        font.bold: true
    }
    Column {
        id: body
        x: 16
        y: heading.y + heading.implicitHeight + 12
        width: parent.width - 32
        spacing: 10
    }
}
