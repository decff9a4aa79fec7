import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A label over its value in bold, across the width; rows with no usable value never reach it.
Column {
    id: root
    property string label
    property string value
    objectName: "itemTransaction"
    spacing: 2
    VText { width: root.width; text: root.label; color: Theme.onSurfaceVariant }
    VText { width: root.width; text: root.value; font.bold: true; color: Theme.onSurface; maxLines: 3 }
}
