import QtQuick
import Velmar.Presenter
import Velmar.Theme

// A short message at the foot of the page: green for news, red for a failure; hidden when empty.
Rectangle {
    id: root
    property string text
    property bool failure: false
    visible: text !== ""
    width: Math.min(label.implicitWidth + 32, (parent ? parent.width : 400) - 32)
    height: label.implicitHeight + 24
    anchors.bottomMargin: 16
    radius: 8
    color: failure ? "#c62828" : "#2e7d32"
    VText { id: label; objectName: "messageBarText"; x: 16; width: parent.width - 32; anchors.verticalCenter: parent.verticalCenter; text: root.text; color: "white" }
}
