import QtQuick
import QtQuick.Controls.impl
import Velmar.Presenter

// The drawing of a VIcon whose name is an image, in the icon's colour; its loader is the
// icon's child.
IconImage {
    readonly property VIcon icon: parent ? parent.parent as VIcon : null
    source: icon ? icon.resolved.source : ""
    sourceSize.width: icon ? icon.size : 0
    sourceSize.height: icon ? icon.size : 0
    color: icon ? icon.color : "transparent"
}
