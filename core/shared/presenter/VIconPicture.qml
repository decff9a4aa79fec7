import QtQuick
import Velmar.Presenter

// The web picture of a VIcon whose name is a photo, in its own colours; its loader is the
// icon's child.
ImageNetwork {
    readonly property VIcon icon: parent ? parent.parent as VIcon : null
    url: icon ? icon.resolved.picture : ""
    radius: icon ? icon.size / 6 : 0
}
