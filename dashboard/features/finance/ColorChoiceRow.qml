import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The ten colours as 45-pixel circles in a row that scrolls sideways; the chosen one has a check.
Flickable {
    id: root
    property var colors: []
    property string chosen
    signal picked(string color)
    implicitHeight: 49
    contentWidth: colorRow.width
    clip: true
    Row {
        id: colorRow
        spacing: 10
        Repeater {
            model: root.colors
            Rectangle {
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
                TapHandler { onTapped: root.picked(parent.modelData) }
            }
        }
    }
}
