import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// The receipt as it is shared: `content` built again at imageWidth (360 whatever the window),
// as tall as it needs, on the page's surface colour, out of sight. share() draws and shares it.
Item {
    id: root
    property Component content
    property real imageWidth: 360
    property alias pixelRatio: sharer.pixelRatio
    property alias fileName: sharer.fileName
    property alias explainsRefusal: sharer.explainsRefusal
    readonly property bool busy: sharer.busy || holder.active
    signal shared()

    function share() {
        if (busy) return
        holder.active = true
    }

    width: 0
    height: 0

    ReceiptShare {
        id: sharer
        onShared: { holder.active = false; root.shared() }
        onFailed: holder.active = false
    }
    Loader {
        id: holder
        active: false
        // Beside the window, not over it: drawn for the image only.
        x: -root.imageWidth - 10000
        width: root.imageWidth
        sourceComponent: Rectangle {
            width: root.imageWidth // qmllint disable unqualified
            implicitHeight: inner.item ? inner.item.implicitHeight : 0 // qmllint disable type
            color: Theme.surface
            Loader { id: inner; width: parent.width; sourceComponent: root.content } // qmllint disable unqualified
        }
        onLoaded: sharer.share(item)
    }
}
