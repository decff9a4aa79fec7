import QtQuick

// The keyboard's focus mark: a ring just outside its parent, shown while `shown` holds (a
// control's visualFocus, or a KeyTapTarget's keyboardFocus). A press never shows it.
// Every focusable control carries one and almost none is focused, so the ring is made from
// its file only while shown: a hidden mark is this one item.
Loader {
    property bool shown: false
    property real radius: 8
    // How far outside the parent it stands; negative draws it inside, where a frame that clips
    // (a menu's entries reach its edges) would cut an outer ring away.
    property real outset: 3
    objectName: "focusRing"
    // Anchors are made faster than four bindings.
    anchors.fill: parent
    anchors.margins: -outset
    z: 100
    visible: shown
    active: shown
    // In full: a relative source would be read against the file that uses the ring, and a
    // literal costs no call per ring.
    source: "qrc:/Velmar/Presenter/FocusRingMark.qml"
}
