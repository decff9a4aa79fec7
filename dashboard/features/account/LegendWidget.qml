import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A colour square and its label.
Row {
    property string label
    property color color
    spacing: 8
    Rectangle { width: 16; height: 16; color: parent.color; anchors.verticalCenter: parent.verticalCenter }
    VText { text: parent.label; font.pixelSize: 14; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
}
