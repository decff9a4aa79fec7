import QtQuick
import Velmar.Theme

// One bar per card; the current one is wide and fills with the timer.
Row {
    id: root
    property int count: 4
    property int current: 0
    property real progress: 0
    spacing: 8
    Repeater {
        model: root.count
        Rectangle {
            required property int index
            readonly property bool isCurrent: index === root.current
            width: isCurrent ? 200 : 30
            height: 4
            radius: 2
            color: Theme.surfaceContainerHighest
            opacity: isCurrent ? 1 : 0.5
            Behavior on opacity { NumberAnimation { duration: 300 } }
            Rectangle {
                width: parent.isCurrent ? root.progress * 200 : 0
                height: parent.height
                radius: 2
                color: Theme.primary
            }
        }
    }
}
