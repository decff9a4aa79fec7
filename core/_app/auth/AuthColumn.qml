import QtQuick
import Velmar.Presenter

// The sign-in pages' body: a centred, scrollable column at most `maxWidth` wide.
VScrollView {
    id: root
    default property alias items: column.data
    property real maxWidth: 600
    property real inset: 24
    padding: 0
    Item {
        width: parent.width
        height: column.implicitHeight + 2 * root.inset
        Column {
            id: column
            y: root.inset
            width: Math.min(root.maxWidth, root.width - 2 * root.inset)
            x: (parent.width - width) / 2
            spacing: 0
        }
    }
}
