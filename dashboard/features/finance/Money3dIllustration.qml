import QtQuick
import QtQuick.Shapes

// The tutorial's picture: a stack of notes and two coins, drawn in 230 x 190.
Item {
    implicitWidth: 230
    implicitHeight: 190

    Shape {
        anchors.centerIn: parent
        width: 230
        height: 190
        // Shadow under the stack.
        ShapePath {
            strokeColor: "transparent"
            fillColor: "#22000000"
            PathSvg { path: "M 30 160 Q 115 185 200 160 Q 115 140 30 160 Z" }
        }
        // Three notes, the front one last.
        ShapePath {
            strokeColor: "#2E7D32"; strokeWidth: 2; fillColor: "#66BB6A"
            PathSvg { path: "M 40 120 L 150 90 L 200 120 L 90 150 Z" }
        }
        ShapePath {
            strokeColor: "#2E7D32"; strokeWidth: 2; fillColor: "#81C784"
            PathSvg { path: "M 40 105 L 150 75 L 200 105 L 90 135 Z" }
        }
        ShapePath {
            strokeColor: "#1B5E20"; strokeWidth: 2; fillColor: "#A5D6A7"
            PathSvg { path: "M 40 90 L 150 60 L 200 90 L 90 120 Z" }
        }
        ShapePath {
            strokeColor: "#1B5E20"; strokeWidth: 2; fillColor: "#C8E6C9"
            PathSvg { path: "M 103 90 m -18 0 a 18 9 -15 1 0 36 0 a 18 9 -15 1 0 -36 0" }
        }
        // Side of the stack.
        ShapePath {
            strokeColor: "#1B5E20"; strokeWidth: 2; fillColor: "#388E3C"
            PathSvg { path: "M 40 90 L 40 120 L 90 150 L 90 120 Z" }
        }
        // Two coins.
        ShapePath {
            strokeColor: "#F57F17"; strokeWidth: 2; fillColor: "#FBC02D"
            PathSvg { path: "M 150 40 m -28 0 a 28 12 0 1 0 56 0 l 0 14 a 28 12 0 1 1 -56 0 Z" }
        }
        ShapePath {
            strokeColor: "#F57F17"; strokeWidth: 2; fillColor: "#FFEB3B"
            PathSvg { path: "M 150 40 m -28 0 a 28 12 0 1 0 56 0 a 28 12 0 1 0 -56 0" }
        }
        ShapePath {
            strokeColor: "#F57F17"; strokeWidth: 2; fillColor: "#FBC02D"
            PathSvg { path: "M 190 70 m -22 0 a 22 10 0 1 0 44 0 l 0 12 a 22 10 0 1 1 -44 0 Z" }
        }
        ShapePath {
            strokeColor: "#F57F17"; strokeWidth: 2; fillColor: "#FFEB3B"
            PathSvg { path: "M 190 70 m -22 0 a 22 10 0 1 0 44 0 a 22 10 0 1 0 -44 0" }
        }
    }
}
