import QtQuick
import Velmar.Presenter

// A choice field whose list loads on demand: while `needsLoad`, a tap asks for the list
// (loadRequested) instead of opening it; once loaded it opens as usual.
Item {
    id: root
    property alias labelText: box.labelText
    property alias items: box.items
    property alias value: box.value
    property bool needsLoad: false
    signal loadRequested()
    signal chosen(string value)

    function open() { box.open() }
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
    }
    MouseArea {
        objectName: "loadCatcher"
        anchors.fill: box
        visible: root.needsLoad
        enabled: root.enabled
        onClicked: root.loadRequested()
    }
}
