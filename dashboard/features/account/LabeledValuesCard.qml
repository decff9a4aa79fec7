import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A bordered card of label/value pairs, each value bold under its label, with an optional title.
Rectangle {
    id: root
    property string title
    property var rows: []   // [{label, value}]
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: "transparent"
    border.width: 1
    border.color: Theme.outlineVariant
    Column {
        id: column
        x: 16; y: 16
        width: root.width - 32
        spacing: 12
        VText { visible: root.title !== ""; width: parent.width; text: root.title; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        Repeater {
            model: root.rows
            Column {
                id: labeled
                required property var modelData
                width: column.width
                spacing: 2
                VText { width: parent.width; text: labeled.modelData.label; color: Theme.onSurfaceVariant }
                VText { width: parent.width; text: labeled.modelData.value; font.bold: true; color: Theme.onSurface }
            }
        }
    }
}
