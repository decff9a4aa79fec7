import QtQuick
import QtQuick.Shapes
import Velmar.Theme

// Our PIX mark: a diamond around a lens, drawn in the text colour so it follows the theme.
Shape {
    id: root
    property color color: Theme.onSurface
    implicitWidth: 24
    implicitHeight: 24
    ShapePath {
        strokeColor: root.color
        strokeWidth: 2
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        scale: Qt.size(root.width / 48, root.height / 48)
        PathSvg { path: "M24 5 L43 24 L24 43 L5 24 Z M14 24 L19 19 C21.8 16.2 26.2 16.2 29 19 L34 24 L29 29 C26.2 31.8 21.8 31.8 19 29 Z" }
    }
}
