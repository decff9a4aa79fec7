import QtQuick
import Qt5Compat.GraphicalEffects
import Velmar.Presenter

// A network picture clipped to an ellipse; `fallback` shows when it cannot be loaded.
Item {
    id: root
    property string url
    property Component fallback

    ImageNetwork {
        id: picture
        anchors.fill: parent
        url: root.url
        visible: status !== Image.Error
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: picture.width; height: picture.height; radius: Math.min(width, height) / 2 }
        }
    }
    // Outside the masked layer: it shows even where the mask's shader does not run.
    Loader {
        anchors.fill: parent
        active: picture.status === Image.Error
        sourceComponent: root.fallback
    }
}
