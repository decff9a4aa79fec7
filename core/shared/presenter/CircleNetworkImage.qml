pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Velmar.Presenter

// A network picture cropped to cover and clipped to a circle; `fallback` shows when it cannot
// be loaded.
Item {
    id: root
    property string url
    property Component fallback

    ImageNetwork {
        id: picture
        anchors.fill: parent
        url: root.url
        errorBuilder: root.fallback
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: picture.width; height: picture.height; radius: Math.min(width, height) / 2 }
        }
    }
}
