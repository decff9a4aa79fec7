import QtQuick
import Velmar.Theme

// The wizard's five bars; the first `step` are lit.
Row {
    id: indicator
    property int step: 1
    spacing: 6
    Repeater {
        model: 5
        Rectangle {
            id: bar
            required property int index
            width: 28
            height: 6
            radius: 3
            color: bar.index < indicator.step ? Theme.primary : Theme.outlineVariant
        }
    }
}
