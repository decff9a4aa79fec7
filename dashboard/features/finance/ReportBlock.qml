import QtQuick
import Velmar.Theme

// One row of a ReportBlocks card, made by the card's Repeater; a thin divider above every
// block but the first.
Column {
    id: block
    required property var modelData
    required property int index
    readonly property var row: modelData
    default property alias content: body.data
    width: parent ? parent.width : 0
    spacing: 8
    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant; visible: block.index > 0 }
    Column { id: body; width: parent.width; spacing: 4 }
}
