pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The accepted extensions as pills; in a narrow field they wrap to a new line, as a mouse user
// has no way to see that a sideways row goes on past the edge.
Flow {
    id: root
    property var extensions: []
    spacing: 6
    Repeater {
        model: root.extensions
        delegate: Rectangle {
            id: pill
            required property string modelData
            objectName: "extensionPill"
            width: pillText.implicitWidth + 20
            height: pillText.implicitHeight + 6
            radius: height / 2
            color: "transparent"
            border.color: Theme.primary
            Text { id: pillText; anchors.centerIn: parent; text: pill.modelData; color: Theme.primary; font.pixelSize: VType.bodySmall }
        }
    }
}
