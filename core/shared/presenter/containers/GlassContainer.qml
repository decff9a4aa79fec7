import QtQuick

// The kit's glass panel. This renderer has no refracting glass, so it always draws the
// frosted form: a box of the tint at 20 %, and inside it, clipped to the corners, the blurred
// backdrop under a box of the full tint holding the content.
Item {
    id: root
    default property alias content: holder.data
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property var color                 // undefined: no fill, only the blur and the shadow
    property real borderRadius: 24
    property real blur: 10
    property Item backdrop             // what lies behind (blurred); none: the fill alone
    readonly property bool tinted: color !== undefined && color !== null

    implicitWidth: holder.childrenRect.width + leftPadding + rightPadding
    implicitHeight: holder.childrenRect.height + topPadding + bottomPadding

    GlassShadow { anchors.fill: parent; radius: root.borderRadius }
    Rectangle {
        objectName: "glassOuter"
        anchors.fill: parent
        radius: root.borderRadius
        color: root.tinted ? Qt.alpha(root.color, 0.2 * root.color.a) : "transparent"
    }
    FrostedLayer {
        anchors.fill: parent
        backdrop: root.backdrop
        blur: root.blur
        radius: root.borderRadius
    }
    Rectangle {
        objectName: "glassFill"
        anchors.fill: parent
        radius: root.borderRadius
        color: root.tinted ? root.color : "transparent"
    }
    Item {
        id: holder
        x: root.leftPadding
        y: root.topPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: Math.max(0, root.height - root.topPadding - root.bottomPadding)
    }
}
