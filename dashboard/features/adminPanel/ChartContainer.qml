import QtQuick
import QtQuick.Layouts
import Velmar.Theme

// A titled card holding a chart in a box exactly 300 high.
Rectangle {
    id: box
    property string title
    default property alias content: holder.data
    implicitHeight: 16 + titleText.implicitHeight + 16 + 300 + 16
    radius: 12
    color: Theme.surfaceContainerLowest
    border.width: 1
    border.color: Theme.outlineVariant
    Text { id: titleText; x: 16; y: 16; width: parent.width - 32; text: box.title; font.bold: true; font.pixelSize: 18; color: Theme.onSurface; wrapMode: Text.Wrap }
    Item { id: holder; x: 16; y: titleText.y + titleText.height + 16; width: parent.width - 32; height: 300 }
}
