import QtQuick
import Velmar.Presenter

// A full-page state view's body: the content centred, scrolling when the window is too low.
VScrollView {
    id: root
    default property alias column: inner.data
    property real contentPadding: 24
    property real maxContentWidth: 100000
    // The content follows the view's width, so it cannot also give the view its width.
    implicitWidth: 0
    Item {
        width: root.width
        height: Math.max(root.height, inner.implicitHeight + 2 * root.contentPadding)
        Column {
            id: inner
            width: Math.min(root.width - 2 * root.contentPadding, root.maxContentWidth)
            anchors.centerIn: parent
        }
    }
}
