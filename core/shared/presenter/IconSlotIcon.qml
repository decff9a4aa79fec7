import QtQuick
import Velmar.Presenter

// The icon of a shown IconSlot, drawn from the slot's name, size and colour.
VIcon {
    readonly property IconSlot slot: parent as IconSlot
    name: slot ? slot.name : ""
    size: slot ? slot.size : 24
    color: slot ? slot.color : "transparent"
}
