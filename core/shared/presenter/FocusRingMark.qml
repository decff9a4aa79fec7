import QtQuick
import Velmar.Theme
import Velmar.Presenter

// What a shown FocusRing draws; its loader sizes it.
Rectangle {
    readonly property FocusRing ring: parent as FocusRing
    radius: ring ? ring.radius : 8
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
}
