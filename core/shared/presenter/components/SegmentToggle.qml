pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import Velmar.Theme

// Two joined segments with fully rounded ends ("%" / "R$"); the selected one is filled with
// the primary colour. The page decides what a press does (select, or flip either way).
Rectangle {
    id: root
    property var labels: ["%", "#"]
    property int selectedIndex: 0
    signal segmentPressed(int index)
    implicitWidth: row.implicitWidth + 3
    implicitHeight: 34
    radius: height / 2
    color: "transparent"
    border.width: 1.5
    border.color: Theme.primary
    // No clip: the focus ring stands outside the outline.

    Row {
        id: row
        anchors.centerIn: parent
        // Exactly centred, not rounded to a pixel: the segments, and the ring round them, stand
        // as far from the outline at the bottom as at the top.
        anchors.alignWhenCentered: false
        Repeater {
            model: root.labels
            Rectangle {
                required property var modelData
                required property int index
                objectName: "segment" + index
                width: Math.max(44, text.implicitWidth + 24)
                height: root.height - 3
                radius: height / 2
                color: index === root.selectedIndex ? Theme.primary : "transparent"
                Text {
                    id: text
                    anchors.centerIn: parent
        // Exactly centred, not rounded to a pixel: the segments, and the ring round them, stand
        // as far from the outline at the bottom as at the top.
        anchors.alignWhenCentered: false
                    text: parent.modelData
                    font.bold: true
                    color: parent.index === root.selectedIndex ? Theme.onPrimary : Theme.onSurface
                }
                // The kit's ring, 3 px outside the toggle's outline: nearer, it would merge with the
                // outline and the selected segment's fill, both of the ring's colour.
                TapTarget {
                    ringOutset: row.y + 3
                    radius: parent.radius + ringOutset
                    onActivated: root.segmentPressed(parent.index)
                }
            }
        }
    }
}
