import QtQuick

// The keyboard's focus mark: a ring just outside its parent, shown while `shown` holds (a
// control's visualFocus, or KeyFocus.visual for plain items). A press never shows it.
// Every focusable control carries one and almost none is focused, so the ring is made from
// its file only while shown: a hidden mark is this one item.
Loader {
    id: root
    property bool shown: false
    property real radius: 8
    objectName: "focusRing"
    // Three pixels outside the parent on every side.
    x: -3
    y: -3
    width: parent ? parent.width + 6 : 0
    height: parent ? parent.height + 6 : 0
    z: 100
    visible: shown
    active: shown
    // Resolved here: a relative source would be read against the file that uses the ring.
    source: Qt.resolvedUrl("FocusRingMark.qml")
}
