import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The surface panel of the kit's sheets: all corners rounded on dialog-width windows, only the
// top ones where it is a bottom sheet.
Item {
    id: root
    default property alias content: inner.data
    property real padding: 0
    property bool dragHandle: !KitState.dialogWidth
    readonly property real handleSpace: dragHandle ? 31 : 0
    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding + handleSpace

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: Theme.surface
        Rectangle {  // squares the bottom corners of a bottom sheet
            visible: !KitState.dialogWidth
            anchors.bottom: parent.bottom
            width: parent.width
            height: 15
            color: Theme.surface
        }
    }
    Rectangle {
        objectName: "dragHandle"
        visible: root.dragHandle
        y: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 65
        height: 5
        radius: 20
        color: Theme.outline
    }
    Item {
        id: inner
        x: root.padding
        y: root.padding + root.handleSpace
        width: root.width - 2 * root.padding
        height: childrenRect.height
    }
}
