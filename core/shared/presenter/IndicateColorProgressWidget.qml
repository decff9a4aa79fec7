pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme

// A wizard's step markers: `count` bars, the first `step` done in the primary colour.
Row {
    id: root
    property int step: 1
    property int count: 4
    spacing: 6
    Repeater {
        model: root.count
        Rectangle {
            required property int index
            objectName: "stepMarker" + index
            width: 25
            height: 5
            radius: 15
            color: index < root.step ? Theme.primary : Theme.outlineVariant
        }
    }
}
