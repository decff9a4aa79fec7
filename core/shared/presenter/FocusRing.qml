import QtQuick

// The keyboard's focus mark: a ring just outside its parent, shown while `shown` holds (a
// control's visualFocus, or a KeyTapTarget's keyboardFocus). A press never shows it.
// Every focusable control carries one and almost none is focused, so the ring is made from
// its file only while shown: a hidden mark is this one item.
Loader {
    property bool shown: false
    property real radius: 8
    objectName: "focusRing"
    // Three pixels outside the parent on every side (anchors are made faster than four bindings).
    anchors.fill: parent
    anchors.margins: -3
    z: 100
    visible: shown
    active: shown
    // In full: a relative source would be read against the file that uses the ring, and a
    // literal costs no call per ring.
    source: "qrc:/Velmar/Presenter/FocusRingMark.qml"
}
