import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A 24 × 24 colour square with a thin grey border; a tap hands its colour over.
Rectangle {
    id: root
    property color swatch
    property bool current: false
    signal picked(color swatch)
    width: 24
    height: 24
    color: swatch
    border.width: current ? 2 : 1
    border.color: current ? Theme.primary : "#9e9e9e"
    TapTarget { radius: 3; onActivated: root.picked(root.swatch) }
}
