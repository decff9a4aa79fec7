import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The bar pages put at the bottom (their main button, usually). It rides above the on-screen
// keyboard.
Item {
    id: root
    default property alias child: holder.data
    property real padding: 0
    property var color
    // Qt 6.4 types Qt.inputMethod as a plain QObject, so qmllint cannot see its members.
    readonly property real keyboardGap: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 // qmllint disable type

    clip: true
    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding + keyboardGap

    Rectangle {
        anchors.fill: parent
        color: root.color !== undefined ? "transparent" : Theme.surface
    }
    Rectangle {
        anchors.fill: parent
        color: root.color !== undefined ? root.color : Qt.alpha(Theme.secondaryContainer, 0.25)
    }
    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
        onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => holder.width) }
    }
}
