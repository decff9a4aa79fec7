import QtQuick
import Velmar.Theme

// The keyboard's focus mark: a ring just outside its parent, shown while `shown` holds (a
// control's visualFocus, or KeyFocus.visual for plain items). A press never shows it.
Rectangle {
    property bool shown: false
    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: shown
    z: 100
}
