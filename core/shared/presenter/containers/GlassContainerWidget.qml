import QtQuick

// The simpler frosted panel: the blurred backdrop under a box of `color`, radius 24.
Item {
    id: root
    default property alias content: holder.data
    property color color: "transparent"
    property Item backdrop
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    GlassShadow { anchors.fill: parent; radius: 24 }
    FrostedLayer { anchors.fill: parent; backdrop: root.backdrop; blur: 10; radius: 24 }
    Rectangle { objectName: "glassFill"; anchors.fill: parent; radius: 24; color: root.color }
    Item { id: holder; anchors.fill: parent }
}
