import QtQuick
import Velmar.Theme

// Falling confetti of the welcome view.
Item {
    id: root
    clip: true
    readonly property var colors: [Theme.primary, Theme.tertiary, Theme.secondary, "#FFC107", "#E53935", "#43A047"]
    Repeater {
        model: 18
        delegate: Rectangle {
            id: piece
            required property int index
            width: 6 + (index % 3) * 3
            height: 10 + (index % 4) * 2
            radius: 2
            color: root.colors[index % root.colors.length]
            x: (index * 37) % Math.max(1, root.width - width)
            rotation: index * 40
            // Only while shown: a hidden welcome view would keep the window redrawing.
            SequentialAnimation on y {
                loops: Animation.Infinite
                running: root.visible
                PauseAnimation { duration: (piece.index * 173) % 1200 }
                NumberAnimation { from: -20; to: root.height + 20; duration: 1800 + (piece.index % 5) * 350 }
            }
            NumberAnimation on rotation { from: piece.index * 40; to: piece.index * 40 + 360; duration: 2200; loops: Animation.Infinite; running: root.visible }
        }
    }
}
