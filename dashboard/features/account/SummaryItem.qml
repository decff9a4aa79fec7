import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A summary row: a divider over the bold label and its value at the right.
Column {
    id: root
    property string label
    property string value
    objectName: "summaryItem"
    Rectangle { width: root.width; height: 1; color: Theme.outlineVariant }
    Item {
        width: root.width
        implicitHeight: Math.max(l.implicitHeight, v.implicitHeight) + 32
        VText { id: l; x: 20; y: 16; text: root.label; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        VText { id: v; x: l.x + l.width + 8; y: 16; width: parent.width - x - 20; textAlign: Text.AlignRight; text: root.value; font.pixelSize: VType.titleMedium; color: Theme.outline }
    }
}
