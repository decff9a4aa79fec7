import QtQuick
import Velmar.Presenter
import Velmar.Theme

// One label over its value, in the wizard's summaries.
Column {
    property string label
    property string value
    width: parent ? parent.width : 320
    spacing: 2
    VText { width: parent.width; text: parent.label; font.bold: true }
    VText { width: parent.width; text: parent.value; maxLines: 3; color: Theme.onSurfaceVariant }
}
