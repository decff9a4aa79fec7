import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The ten colours as 45-pixel circles in a row that scrolls sideways; the chosen one has a check.
Flickable {
    id: root
    property var colors: []
    property string chosen
    signal picked(string color)
    // Room around the circles for the keyboard's focus ring.
    implicitHeight: 51
    contentWidth: colorRow.width + 6
    clip: true
    Row {
        id: colorRow
        x: 3
        y: 3
        spacing: 10
        Repeater {
            model: root.colors
            Rectangle {
                id: dot
                required property string modelData
                objectName: "color_" + modelData
                width: 45
                height: 45
                radius: 22.5
                color: modelData
                VIcon {
                    anchors.centerIn: parent
                    visible: root.chosen === parent.modelData
                    name: "EvaIcons.checkmark"
                    size: 22
                    color: Theme.contrastingColor(parent.modelData)
                }
                TapTarget {
                    radius: 25.5
                    onActivated: root.picked(dot.modelData)
                    // A colour past the edge comes into view when Tab reaches it.
                    onActiveFocusChanged: if (activeFocus) root.contentX = Math.max(0, Math.min(dot.x + colorRow.x - (root.width - dot.width) / 2, root.contentWidth - root.width))
                }
            }
        }
    }
}
