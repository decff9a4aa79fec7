import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter

// A titled line with a switch at its end.
Item {
    id: root
    property string title
    property string line
    property bool checked
    signal toggled(bool on)
    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)
    Column {
        id: texts
        width: root.width - toggle.width - 16
        anchors.verticalCenter: parent.verticalCenter
        VText { width: parent.width; text: root.title; color: Theme.onSurface; font.pixelSize: VType.titleMedium; font.bold: true }
        // Without a second line the title alone is centred on the switch.
        VText { width: parent.width; visible: root.line !== ""; text: root.line; color: Theme.onSurface; font.pixelSize: VType.bodyMedium }
    }
    Switch {
        id: toggle
        objectName: "switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: root.checked
        onToggled: root.toggled(checked)
        FocusRing { shown: toggle.visualFocus; radius: height / 2 + 3 }
    }
}
