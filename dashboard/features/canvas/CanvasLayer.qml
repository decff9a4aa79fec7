import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Canvas

// One layer on the canvas: its text or picture, the selection frame and the resize handle,
// all turned and then mirrored about the box's centre.
Item {
    id: root
    required property int index
    required property string kind
    required property rect box
    required property bool selected
    required property color overlay
    required property string imageUrl
    required property var segments
    required property matrix4x4 matrix
    objectName: "canvasLayer_" + index
    x: box.x
    y: box.y
    width: box.width
    height: box.height
    transform: Matrix4x4 { matrix: root.matrix }

    CanvasTextItem {
        anchors.fill: parent
        visible: root.kind === "text"
        segments: root.kind === "text" ? root.segments : []
    }
    ImageNetwork {
        anchors.fill: parent
        visible: root.kind === "image"
        url: root.kind === "image" ? root.imageUrl : ""
        fit: Image.PreserveAspectCrop
        errorBuilder: Rectangle { color: "#e0e0e0"; VIcon { anchors.centerIn: parent; name: "image"; size: 32; color: "#757575" } }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.kind === "image" && root.overlay.a > 0
        color: root.overlay
    }
    Rectangle {
        anchors.fill: parent
        visible: root.selected
        color: "transparent"
        border.color: "#2196f3"
        border.width: root.kind === "image" ? 2 : 1
    }
    Rectangle {
        objectName: "resizeHandle"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 20
        height: 20
        color: "black"
        border.color: "white"
        border.width: 1
        VIcon { anchors.centerIn: parent; name: "move"; size: 16; color: "white" }
    }
}
