import QtQuick

// A VIcon made only while it has a name: an empty slot is this one item, hidden, and takes no
// room in a row. The icon's file is read the first time a slot shows one.
Loader {
    property string name
    property real size: 24
    property color color
    active: name !== ""
    visible: active
    // In full: a relative source would be read against the file that uses the slot, and a
    // literal costs no call per slot.
    source: "qrc:/Velmar/Presenter/IconSlotIcon.qml"
}
