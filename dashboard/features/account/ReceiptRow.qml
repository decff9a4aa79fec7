import QtQuick
import Velmar.Theme
import Velmar.Presenter

// A receipt row: the label in bold, the value at the right in a muted colour.
Item {
    id: root
    property string label
    property string value
    objectName: "receiptRow"
    implicitHeight: Math.max(l.implicitHeight, v.implicitHeight) + 20
    VText { id: l; x: 20; y: 10; width: Math.min(implicitWidth, root.width * 0.45); text: root.label; font.bold: true; color: Theme.onSurface }
    VText { id: v; x: l.x + l.width + 8; y: 10; width: root.width - x - 20; textAlign: Text.AlignRight; text: root.value; color: Theme.outline }
}
