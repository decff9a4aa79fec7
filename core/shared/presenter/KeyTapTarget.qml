import QtQuick
import Velmar.Presenter

// Lets Tab reach a tappable piece that is not a control (a card, a chip): lay it over the
// piece; it draws the focus mark while the keyboard holds it, and Enter, Return or Space
// raise `activated`, which the piece handles like a tap.
KeyTapItem {
    id: root
    property alias radius: ring.radius
    property alias ringOutset: ring.outset
    anchors.fill: parent
    FocusRing { id: ring; shown: root.keyboardFocus }
}
