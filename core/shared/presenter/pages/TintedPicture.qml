import QtQuick

// One of the kit's illustrations, drawn in one colour (the picture provider paints it, so it
// shows on every renderer).
Item {
    id: root
    property string picture          // "empty" or "maintenance"
    property color tint
    Image {
        anchors.fill: parent
        source: "image://picture/Velmar/Presenter/Pages/images/" + root.picture + ".svg?tint=" + String(root.tint).slice(1)
        sourceSize.width: Math.round(root.width * 2)
        sourceSize.height: Math.round(root.height * 2)
        fillMode: Image.PreserveAspectFit
    }
}
