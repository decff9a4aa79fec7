import QtQuick
import Qt5Compat.GraphicalEffects

// One of the kit's illustrations, drawn in one colour.
Item {
    id: root
    property string picture          // "empty" or "maintenance"
    property color tint
    Image {
        id: image
        anchors.fill: parent
        source: "image://picture/Velmar/Presenter/Pages/images/" + root.picture + ".svg"
        sourceSize: Qt.size(root.width * 2, root.height * 2) // qmllint disable type
        fillMode: Image.PreserveAspectFit
        visible: false
    }
    ColorOverlay { anchors.fill: image; source: image; color: root.tint }
}
