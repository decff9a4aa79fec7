import QtQuick
import QtQuick.Controls
import Velmar.Presenter

// A check box that is its list row's Tab stop. The box's own focus mark is a faint halo, lost on
// the row's colour, so while it holds the keys the row wears the kit's focus ring.
CheckBox {
    id: box
    // The row the box stands for; unless given, the ring goes round the box itself.
    property Item row: box
    property real ringRadius: 8
    // The ring just inside the row, where the next row is drawn over anything outside it.
    property bool ringInside: false
    FocusRing {
        parent: box.row
        shown: box.visualFocus
        radius: box.ringRadius
        anchors.margins: box.ringInside ? 2 : -3
    }
}
