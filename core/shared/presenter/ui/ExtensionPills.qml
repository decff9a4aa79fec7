pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The accepted extensions as pills, scrolling sideways.
Flickable {
    id: root
    property var extensions: []
    height: row.height
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width
    clip: true
    Row {
        id: row
        spacing: 6
        Repeater {
            model: root.extensions
            delegate: Rectangle {
                id: pill
                required property string modelData
                width: pillText.implicitWidth + 20
                height: pillText.implicitHeight + 6
                radius: height / 2
                color: "transparent"
                border.color: Theme.primary
                Text { id: pillText; anchors.centerIn: parent; text: pill.modelData; color: Theme.primary; font.pixelSize: VType.bodySmall }
            }
        }
    }
}
