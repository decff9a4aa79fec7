import QtQuick
import Velmar.Presenter

// A choice field whose list loads on demand: while `needsLoad`, a tap, or Enter or Space
// from the keyboard, asks for the list (loadRequested) instead of opening it; once loaded it
// opens as usual.
FocusScope {
    id: root
    property alias labelText: box.labelText
    property alias items: box.items
    property alias value: box.value
    property bool needsLoad: false
    signal loadRequested()
    signal chosen(string value)

    function open() {
        box.forceActiveFocus()
        box.open()
    }
    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    VDropdown {
        id: box
        objectName: "choice"
        width: parent.width
        focus: true
        // Without choices the field looks disabled; the tap still reaches the catcher above.
        enabled: root.items.length > 0
        onChanged: (v) => root.chosen(v)
        // The keyboard opened the single stored choice: load the whole list into the open popup.
        onPopupOpenChanged: if (popupOpen && root.needsLoad) root.loadRequested()
    }
    MouseArea {
        objectName: "loadCatcher"
        anchors.fill: box
        visible: root.needsLoad
        enabled: root.enabled
        onClicked: root.loadRequested()
    }
    // A field without choices looks disabled and takes no focus of its own; Tab still stops here.
    KeyTapTarget {
        objectName: "loadKey"
        anchors.fill: box
        radius: 19
        enabled: root.enabled && root.needsLoad && root.items.length === 0
        onActivated: root.loadRequested()
    }
}
